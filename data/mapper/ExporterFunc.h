#pragma once

#include <functional>

namespace ZOdirid::Data::Json {

class JsonWriter;

namespace detail {
template <class T>
struct ExporterFuncOf {
    using type = std::function<void(const T& value, JsonWriter& writer)>;
};
template <>
struct ExporterFuncOf<void> {
    using type = std::function<void(const void* value, JsonWriter& writer)>;
};
}  // namespace detail

// Writes one value. ExporterFunc<T> takes a T; ExporterFunc<> takes the value through a pointer, the
// form the object mapper's tables hold.
template <class T = void>
using ExporterFunc = typename detail::ExporterFuncOf<T>::type;

}  // namespace ZOdirid::Data::Json
