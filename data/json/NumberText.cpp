#include "data/json/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace ZOdirid::Data::Json {

namespace {

// Number texts are a few characters: a plain loop beats a call to memcpy.
std::size_t Put(char* out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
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

// The digit buffer is "0"-filled past the count, so layouts can copy digits in fixed blocks.
struct Decimal {
    static constexpr std::size_t kRoom = 32;

    bool negative = false;
    char digits[kRoom];
    std::size_t count = 0;
    int exponent = 0;

    Decimal() { std::memset(digits, '0', kRoom); }
    std::string_view Mantissa() const { return std::string_view(digits, count); }
    // Drops trailing zeros (they stay in the buffer, which keeps it "0"-filled).
    void Trim() {
        while (count > 1 && digits[count - 1] == '0') --count;
    }
};

// Plain decimals for exponents from -4 up to 14. The digits go out in blocks of 16 from the
// "0"-filled buffer, so the layout needs no loops: the writes stay inside General's room.
std::size_t Fixed(char* out, const Decimal& decimal) {
    constexpr std::size_t kBlock = 16;
    if (decimal.exponent < 0) {
        const auto lead = static_cast<std::size_t>(1 - decimal.exponent);  // "0." and the zeros
        std::memcpy(out, "0.000", 5);
        std::memcpy(out + lead, decimal.digits, kBlock);
        return lead + decimal.count;
    }
    const auto integer = static_cast<std::size_t>(decimal.exponent) + 1;
    std::memcpy(out, decimal.digits, kBlock);
    if (decimal.count <= integer) return integer;
    out[integer] = '.';
    std::memcpy(out + integer + 1, decimal.digits + integer, kBlock);
    return decimal.count + 1;
}

// Reads to_chars' scientific form "-d.ddde+XX".
Decimal FromScientific(const char* text, const char* end) {
    Decimal decimal;
    decimal.negative = *text == '-';
    const char* c = decimal.negative ? text + 1 : text;
    for (; *c != 'e'; ++c)
        if (*c != '.') decimal.digits[decimal.count++] = *c;
    decimal.Trim();
    const bool negative_exponent = c[1] == '-';
    for (c += 2; c < end; ++c) decimal.exponent = decimal.exponent * 10 + (*c - '0');
    if (negative_exponent) decimal.exponent = -decimal.exponent;
    return decimal;
}

// Rounds the digits half up to `digits` places.
void RoundAt(Decimal& decimal, int digits) {
    const auto keep = static_cast<std::size_t>(digits);
    const bool up = decimal.digits[keep] >= '5';
    std::memset(decimal.digits + keep, '0', Decimal::kRoom - keep);
    decimal.count = keep;
    if (up) {
        std::size_t i = keep;
        while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
        if (i == 0) {
            decimal.digits[0] = '1';
            ++decimal.exponent;
        } else {
            ++decimal.digits[i - 1];
        }
    }
    decimal.Trim();
}

// Powers of ten as correctly rounded doubles, from 1e-50 to 1e69: what scaling any float needs.
constexpr int kLowestPower = -50;
const std::array<double, 120>& PowersOfTen() {
    static const std::array<double, 120> kPowers = [] {
        std::array<double, 120> powers{};
        for (int i = 0; i < 120; ++i) {
            const std::string text = "1e" + std::to_string(i + kLowestPower);
            std::from_chars(text.data(), text.data() + text.size(), powers[static_cast<std::size_t>(i)]);
        }
        return powers;
    }();
    return kPowers;
}

// Writes the two digits of a number below 100.
void PutPair(char* out, std::uint32_t pair) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    std::memcpy(out, kPairs + 2 * pair, 2);
}

// A float's magnitude rounded to seven significant digits: digits × 10^(exponent - 6), with digits
// from 1000000 to 9999999.
struct SevenDigits {
    std::uint32_t digits = 0;
    int exponent = 0;
};

// Rounds without making text: the exact value scaled by a power of ten lands in [1e6, 1e7) with an
// error far below 1e-7, so rounding it is exact unless it lies that close to a half. False in that
// rare case. The value must not be zero.
bool RoundFloatFast(float value, SevenDigits& rounded) {
    const double v = std::fabs(static_cast<double>(value));
    // Every float is a normal double, so the binary exponent is the double's exponent field.
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) - 1023;
    // floor(binary * log10(2)) is the decimal exponent or one less.
    const auto& powers = PowersOfTen();
    int exponent = (binary * 78913) >> 18;
    exponent += static_cast<int>(v >= powers[static_cast<std::size_t>(exponent + 1 - kLowestPower)]);
    const double scaled = v * powers[static_cast<std::size_t>(6 - exponent - kLowestPower)];
    const auto whole = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-7) return false;
    std::uint32_t n = whole + static_cast<std::uint32_t>(fraction > 0.5);
    if (n >= 10'000'000u) {
        n /= 10;
        ++exponent;
    }
    rounded = {n, exponent};
    return true;
}

// The eight decimal digits of a number below 10^8 as characters, the first in the lowest byte, so
// one store writes them all and a shift drops leading ones.
std::uint64_t EightDigits(std::uint32_t value) {
    std::uint64_t x = (value / 10000) | (static_cast<std::uint64_t>(value % 10000) << 32);
    std::uint64_t high = ((x * 10486) >> 20) & 0x0000007F0000007Full;  // each half / 100
    x = high | ((x - high * 100) << 16);
    high = ((x * 103) >> 10) & 0x000F000F000F000Full;  // each quarter / 10
    x = high | ((x - high * 10) << 8);
    return x | 0x3030303030303030ull;
}

void Store(char* out, std::uint64_t characters) { std::memcpy(out, &characters, 8); }

// The general layout of seven rounded digits, written straight from the digit characters: the
// common case of every float text.
std::size_t FloatLayout(bool negative, SevenDigits rounded, char* out) {
    // Times ten, so the eighth character is a zero and the seven digits come first.
    const std::uint64_t characters = EightDigits(rounded.digits * 10);
    const auto zeros = static_cast<std::size_t>(std::countl_zero(characters - 0x3030303030303030ull) / 8 - 1);
    const std::size_t count = 7 - zeros;
    const int exponent = rounded.exponent;
    std::size_t n = 0;
    if (negative) out[n++] = '-';
    if (exponent >= 0 && exponent < NumberText::kFloatDigits) {
        const auto integer = static_cast<std::size_t>(exponent) + 1;
        Store(out + n, characters);
        if (count <= integer) return n + integer;
        out[n + integer] = '.';
        Store(out + n + integer + 1, characters >> (8 * integer));
        return n + count + 1;
    }
    if (exponent < 0 && exponent >= -4) {
        const auto lead = static_cast<std::size_t>(1 - exponent);  // "0." and the zeros
        std::memcpy(out + n, "0.000", 5);
        Store(out + n + lead, characters);
        return n + lead + count;
    }
    out[n++] = static_cast<char>(characters);
    if (count > 1) {
        out[n] = '.';
        Store(out + n + 1, characters >> 8);
        n += count;
    }
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    // Float exponents lie from -45 to 38: always two digits.
    PutPair(out + n, static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent));
    return n + 2;
}

// True when the float type's spacing at the value is finer than the spacing of decimals with
// `digits` significant digits around the decimal's first digit (one decade lower for a power of ten,
// which has finer decimals just below it): then only one such decimal can read back as the value.
template <class T>
bool SpacingFinerThanDigits(T value, const Decimal& decimal, int digits) {
    if (value == 0) return true;
    const int binary = std::max(std::ilogb(value), std::numeric_limits<T>::min_exponent - 1) -
                       (std::numeric_limits<T>::digits - 1);
    const int decimal_spacing = decimal.exponent - digits + 1 - (decimal.count == 1 ? 1 : 0);
    return binary * 0.30102999566398120 < decimal_spacing - 1e-9;
}

// The value correctly rounded to `digits` significant digits. The shortest text that reads back as
// the value is fast to make. Longer than `digits`, it rounds to the same digits as the exact value,
// because any rounding boundary between the two would itself be a shorter such text; only when it
// ends exactly on a boundary must the exact value decide. Not longer, it is the rounded value when
// no other decimal of that length reads back as the value too.
template <class T>
Decimal Rounded(T value, int digits) {
    char text[NumberText::kGeneralSize];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    Decimal decimal = FromScientific(text, written.ptr);
    const auto limit = static_cast<std::size_t>(digits);
    const bool tie = decimal.count == limit + 1 && decimal.digits[limit] == '5';
    if (decimal.count > limit && !tie) {
        RoundAt(decimal, digits);
        return decimal;
    }
    if (decimal.count <= limit && SpacingFinerThanDigits(value, decimal, digits)) return decimal;
    written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    return FromScientific(text, written.ptr);
}

// Two doubles must not round across the edge of a range, or their text would read back as
// something else: the largest would pass the double range and read as no number at all, and the
// ones too small for a float would pass the float range and read as a float.
template <class T>
void KeepRangeEdge(T value, int digits, Decimal& decimal) {
    if (digits != NumberText::kDoubleDigits) return;
    const bool largest = decimal.exponent == 308 && decimal.Mantissa() == "179769313486232";
    const bool float_underflow = decimal.exponent == -46 && decimal.Mantissa() == "700649232162409" &&
                                 std::fabs(static_cast<double>(value)) <= 0x1p-150;
    if (largest || float_underflow) --decimal.digits[decimal.count - 1];
}

template <class T>
std::size_t Layout(T value, int digits, char* out) {
    if (std::isnan(value)) return Put(out, "NaN");
    if (std::isinf(value)) return Put(out, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return Put(out, std::signbit(value) ? "-0" : "0");
    if constexpr (std::is_same_v<T, float>) {
        SevenDigits rounded;
        if (digits == NumberText::kFloatDigits && RoundFloatFast(value, rounded))
            return FloatLayout(std::signbit(value), rounded, out);
    }
    Decimal decimal = Rounded(value, digits);
    KeepRangeEdge(value, digits, decimal);
    std::size_t n = 0;
    if (decimal.negative) out[n++] = '-';
    if (decimal.exponent >= -4 && decimal.exponent < digits)
        return n + Fixed(out + n, decimal);
    return n + Scientific(out + n, decimal.Mantissa(), decimal.exponent);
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

std::size_t NumberText::General(float value, int digits, char* out) { return Layout(value, digits, out); }

std::size_t NumberText::General(double value, int digits, char* out) { return Layout(value, digits, out); }

std::string NumberText::General(float value, int digits) {
    char buffer[kGeneralSize];
    return std::string(buffer, General(value, digits, buffer));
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
