#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/mapper/JsonMapper.h"
#include "data/mapper/MemberVisitor.h"

namespace mapper_test {

using ZOdirid::Data::Json::FieldVisitor;
using ZOdirid::Data::Json::JsonIgnoreAttribute;
using ZOdirid::Data::Json::JsonMapper;
using ZOdirid::Data::Json::MemberVisitor;

// One member "v" of type T.
template <class T>
struct Holder {
    T v{};
    static void Fields(MemberVisitor& visitor) { visitor.Field("v", &Holder::v); }
};

template <class T>
std::string Written(const T& value) {
    return JsonMapper::ToJson(Holder<T>{value}, false);
}

template <class T>
T ReadBack(std::string_view json) {
    return JsonMapper::ToObject<Holder<T>>(json).v;
}

enum class Color : std::int16_t { Red = 1, Green = 2 };
constexpr std::array<std::pair<Color, std::string_view>, 2> EnumMemberNames(Color) {
    return {{{Color::Red, "Red"}, {Color::Green, "Green"}}};
}

// A number that converts implicitly from a JSON integer.
struct Money {
    std::int64_t cents = 0;
    static Money FromInt(std::int32_t value) { return Money{value}; }
    static void Fields(MemberVisitor& visitor) {
        visitor.Field("cents", &Money::cents);
        visitor.ImplicitOperator(&Money::FromInt);
    }
};

// A type that contains itself: the input's depth drives reading.
struct Node {
    std::vector<Node> children;
    static void Fields(MemberVisitor& visitor) { visitor.Field("children", &Node::children); }
};

// `levels` single-element arrays around a list of std::int32_t. (Nested std::vectors would do as
// well, but their type names double in length with each level.)
template <int levels>
struct Nest {
    using type = std::array<typename Nest<levels - 1>::type, 1>;
};
template <>
struct Nest<0> {
    using type = std::vector<std::int32_t>;
};

// The nesting with the innermost list empty or holding one number.
template <int levels>
typename Nest<levels>::type Chain(bool with_number) {
    if constexpr (levels == 0)
        return with_number ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{};
    else
        return {Chain<levels - 1>(with_number)};
}

}  // namespace mapper_test
