#pragma once

#include <charconv>
#include <concepts>
#include <string>

// The decimal text of an integer, whatever the process locale.
template <std::integral T>
std::string DecimalText(T value) {
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    return std::string(digits, end);
}
