#pragma once

#include <functional>
#include <type_traits>

#include "data/json/RawValue.h"

namespace ZOdirid::Data::Json {

namespace detail {
template <class TJson, class TValue>
struct ImporterFuncOf {
    using type = std::function<TValue(const TJson& input)>;
};
template <>
struct ImporterFuncOf<void, void> {
    using type = std::function<void(const RawValue& input, void* value)>;
};
}  // namespace detail

// Converts a JSON value into a value of another type. ImporterFunc<TJson, TValue> takes a TJson
// (the C++ type of a token's value: std::int32_t, std::int64_t, std::uint64_t, float, double,
// std::string or bool) and returns the TValue; ImporterFunc<> takes the token's value and assigns
// the result where value points, the form the object mapper's tables hold.
template <class TJson = void, class TValue = void>
using ImporterFunc = typename detail::ImporterFuncOf<TJson, TValue>::type;

}  // namespace ZOdirid::Data::Json
