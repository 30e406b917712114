#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// One argument of a composite format: an integer, a float, a double or a text. Booleans become
// "True" or "False"; other integer types widen to 64 bits.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, float, double, std::string>;

    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : value_(Widen(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}

    const Value& Get() const { return value_; }

private:
    template <std::integral T>
    static std::int64_t Widen(T value) {
        if (!std::in_range<std::int64_t>(value)) throw std::overflow_error("The format argument is too large");
        return static_cast<std::int64_t>(value);
    }

    Value value_;
};
