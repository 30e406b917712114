#pragma once

#include <any>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/AnyArg.h"
#include "framework/Type.h"
#include "engine/core/TypeNames.h"

namespace Brakel {

template <class T = void>
class Variable;

// A named datum of a state machine (Variable<>), holding a value of one type (Variable<T>).
template <>
class Variable<void> {
public:
    virtual ~Variable() = default;

    // The type of the value.
    virtual ::Brakel::Type Type() const = 0;
    virtual void Reset() = 0;
    virtual std::any GetValue() const = 0;
    // Stores a value of exactly the value's type; another type throws engine::AnyTypeError.
    virtual void SetValue(const std::any& value) = 0;
    // The value's text, or "<Null>" for a null value.
    virtual std::string ToString() const = 0;
};

namespace detail {

template <class T>
concept NullableValue = requires(const T& value) { value == nullptr; };

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char text[64];
        auto [end, error] = std::to_chars(text, text + sizeof text, value);
        (void)error;
        return std::string(text, end);
    } else if constexpr (NullableValue<T>) {
        return value == nullptr ? "<Null>" : ValueText(*value);
    } else if constexpr (requires { value.has_value(); *value; }) {
        return value.has_value() ? ValueText(*value) : "<Null>";
    } else {
        // An object without a text of its own reads as its type's name.
        return engine::TypeNames::Of(typeid(value));
    }
}

}  // namespace detail

template <class T>
class Variable : public Variable<void> {
public:
    Variable() = default;
    explicit Variable(T value) : m_Value(std::move(value)) {}

    const T& Value() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    ::Brakel::Type Type() const override { return ::Brakel::Type::Of<T>(); }
    void Reset() override { m_Value = T(); }
    std::any GetValue() const override { return m_Value; }
    void SetValue(const std::any& value) override { m_Value = engine::AnyAs<T>(value); }
    std::string ToString() const override { return detail::ValueText(m_Value); }

private:
    T m_Value{};
};

}  // namespace Brakel
