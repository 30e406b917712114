#include "data/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace ZOdirid::Data::Json {

namespace {

std::size_t Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

// d.ddd...E+XX with at least two exponent digits.
std::size_t Scientific(char* out, std::string_view mantissa, int exponent) {
    std::size_t n = 0;
    out[n++] = mantissa[0];
    if (mantissa.size() > 1) {
        out[n++] = '.';
        n += Put(out + n, mantissa.substr(1));
    }
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out[n++] = '0';
    return static_cast<std::size_t>(std::to_chars(out + n, out + NumberText::kGeneralSize, magnitude).ptr - out);
}

// Plain decimals for exponents from -4 up.
std::size_t Fixed(char* out, std::string_view mantissa, int exponent) {
    std::size_t n = 0;
    if (exponent < 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = -1; i > exponent; --i) out[n++] = '0';
        return n + Put(out + n, mantissa);
    }
    const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
    for (std::size_t i = 0; i < integer_digits; ++i) out[n++] = i < mantissa.size() ? mantissa[i] : '0';
    if (mantissa.size() > integer_digits) {
        out[n++] = '.';
        n += Put(out + n, mantissa.substr(integer_digits));
    }
    return n;
}

bool IsWhite(char c) { return c == ' ' || (c >= 9 && c <= 13); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off one leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool minus = text.front() == '-';
    text.remove_prefix(1);
    return minus;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool minus = TakeSign(text);
    if (!AllDigits(text)) return std::nullopt;
    std::string digits = minus ? "-" : "";
    digits.append(text);
    T value{};
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Removes the group separators of the integer part; empty when one stands before any digit.
std::optional<std::string> WithoutGroups(std::string_view text) {
    std::string out;
    bool in_integer = true;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') in_integer = false;
        if (c == ',' && in_integer) {
            if (out.empty() || out.back() < '0' || out.back() > '9') return std::nullopt;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    const bool minus = TakeSign(text);
    if (text.empty() || text.find_first_not_of("0123456789.,eE+-") != std::string_view::npos ||
        text.front() == '+' || text.front() == '-')
        return std::nullopt;
    const auto plain = WithoutGroups(text);
    if (!plain) return std::nullopt;
    T value{};
    const char* end = plain->data() + plain->size();
    const auto [ptr, ec] = std::from_chars(plain->data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return minus ? -value : value;
}

}  // namespace

std::size_t NumberText::General(double value, int digits, char* out) {
    if (std::isnan(value)) return Put(out, "NaN");
    if (std::isinf(value)) return Put(out, value > 0 ? "Infinity" : "-Infinity");
    // Correctly rounded digits come from to_chars' scientific form "-d.ddde+XX".
    char scientific[kGeneralSize];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, digits - 1);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    char digit_buffer[kGeneralSize];
    std::size_t count = 0;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digit_buffer[count++] = text[i];
    while (count > 1 && digit_buffer[count - 1] == '0') --count;
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string_view mantissa(digit_buffer, count);
    // The largest doubles would round up past the double range and read back as no number at all.
    if (digits == kDoubleDigits && exponent == 308 && mantissa == "179769313486232") mantissa = "179769313486231";

    std::size_t n = 0;
    if (negative) out[n++] = '-';
    if (exponent >= -4 && exponent < digits) return n + Fixed(out + n, mantissa, exponent);
    return n + Scientific(out + n, mantissa, exponent);
}

std::string NumberText::General(double value, int digits) {
    char buffer[kGeneralSize];
    return std::string(buffer, General(value, digits, buffer));
}

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

}  // namespace ZOdirid::Data::Json
