/*
 * Expands a format text into a string. Format copies literal bytes and hands each placeholder to
 * FormatItem, which moves the same pos cursor over index, width and specifier, renders the
 * argument through FormatOne and pads it. FormatOne chooses by the type held in the argument; the
 * F and N forms of integers and finite floating values meet in Fixed, which adds sign, grouping
 * and separator. A format error is thrown, so no partly built text is returned.
 */
#include "data/localization/CompositeFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/json/Wtf8.h"
#include "data/localization/FormatError.h"

namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::string_view kBadSpecifier = "Format specifier was invalid.";
constexpr int kMaxWidth = 1000000;

// A standard numeric format: a letter and an optional precision of up to two digits.
struct NumberFormat {
    char letter = 'G';
    std::optional<int> precision;
};

NumberFormat ParseNumberFormat(std::string_view specifier) {
    if (specifier.empty()) return {};
    NumberFormat format;
    // Clearing bit 0x20 upper-cases an ASCII letter, so "n0" and "N0" mean the same.
    format.letter = static_cast<char>(specifier.front() & ~0x20);
    specifier.remove_prefix(1);
    if (!specifier.empty()) {
        int precision = 0;
        auto [end, ec] = std::from_chars(specifier.data(), specifier.data() + specifier.size(), precision);
        // The end check refuses trailing characters as in "N2x"; the size check refuses
        // three-digit precisions as in "F100".
        if (ec != std::errc() || end != specifier.data() + specifier.size() || specifier.size() > 2) throw FormatError(std::string(kBadSpecifier));
        format.precision = precision;
    }
    if (format.letter != 'G' && format.letter != 'D' && format.letter != 'F' && format.letter != 'N')
        throw FormatError(std::string(kBadSpecifier));
    return format;
}

// Digits with the culture's group separator between every three of them.
std::string Grouped(std::string_view digits, const engine::Culture& culture) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when a multiple of three digits remains: "1234567" gets
        // one at i = 1 (six left) and one at i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += culture.GroupSeparator();
        out += digits[i];
    }
    return out;
}

// Fixed-point text of a magnitude: integer digits and decimal digits, without sign.
struct FixedDigits {
    std::string integer;
    std::string fraction;
};

FixedDigits FixedOf(double magnitude, int decimals) {
    // The largest double has 309 integer digits; with the point and at most 99 decimals that is
    // 409 characters, so 512 are enough.
    std::array<char, 512> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, decimals);
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t point = text.find('.');
    // With zero decimals to_chars writes no point; the empty fraction then makes Fixed leave out
    // the decimal separator.
    if (point == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, point)), std::string(text.substr(point + 1))};
}

std::string Fixed(bool negative, FixedDigits digits, bool grouped, const engine::Culture& culture) {
    // The sign is dropped when every digit shown is zero: -0.004 with two decimals is written as
    // zero without a minus.
    const bool zero = digits.integer.find_first_not_of('0') == std::string::npos &&
                      digits.fraction.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (negative && !zero) out += culture.NegativeSign();
    out += grouped ? Grouped(digits.integer, culture) : digits.integer;
    if (!digits.fraction.empty()) out.append(culture.DecimalSeparator()).append(digits.fraction);
    return out;
}

std::string FormatInteger(std::int64_t value, NumberFormat format, const engine::Culture& culture) {
    const bool negative = value < 0;
    std::string digits = culture.FormatInteger(value);
    // Cutting the sign off the text avoids negating the value, which would overflow for the
    // smallest 64-bit integer. It relies on the culture writing its negative sign first.
    if (negative) digits.erase(0, culture.NegativeSign().size());
    switch (format.letter) {
        case 'D':
            // The precision counts digits without the sign: -42 with D5 becomes 00042 behind the
            // sign.
            if (format.precision && digits.size() < static_cast<std::size_t>(*format.precision))
                digits.insert(0, static_cast<std::size_t>(*format.precision) - digits.size(), '0');
            return (negative ? std::string(culture.NegativeSign()) : std::string()) + digits;
        case 'F':
        case 'N':
            // The decimals are plain zeros, two by default. The value never passes through a
            // double, so large integers keep all their digits.
            return Fixed(negative, {digits, std::string(static_cast<std::size_t>(format.precision.value_or(2)), '0')},
                         format.letter == 'N', culture);
        default:
            return culture.FormatInteger(value);
    }
}

std::string FormatFloating(double value, int defaultDigits, NumberFormat format, const engine::Culture& culture) {
    if (format.letter == 'D') throw FormatError(std::string(kBadSpecifier));
    // Infinities and NaN have no digits to split or group, so they take the culture's text even
    // under F or N.
    if (format.letter == 'G' || !std::isfinite(value)) {
        // Only G uses its precision here, and G0 counts as no precision, giving the default
        // digits.
        const int digits = format.letter == 'G' && format.precision.value_or(0) > 0 ? *format.precision : defaultDigits;
        return culture.FormatFloat(value, digits);
    }
    return Fixed(std::signbit(value), FixedOf(std::fabs(value), format.precision.value_or(2)), format.letter == 'N', culture);
}

std::string FormatOne(const FormatArg& arg, std::string_view specifier, const engine::Culture& culture) {
    const FormatArg::Value& value = arg.Get();
    // Text returns before the specifier is parsed, so even an unknown specifier on a text argument
    // does not throw.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const NumberFormat format = ParseNumberFormat(specifier);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return FormatInteger(*integer, format, culture);
    if (const auto* single = std::get_if<float>(&value)) return FormatFloating(*single, 7, format, culture);
    return FormatFloating(std::get<double>(value), 15, format, culture);
}

// Counts code points rather than bytes, so an accented letter stored in two bytes takes one place
// of the width. Surrogates are allowed so that a lone one counts once.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        ZOdirid::Data::Json::Wtf8::Decode(text, pos, true);
    return count;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
}

int ParseNumber(std::string_view format, std::size_t& pos, int limit) {
    if (pos >= format.size() || format[pos] < '0' || format[pos] > '9') throw FormatError(std::string(kBadFormat));
    int number = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        number = number * 10 + (format[pos++] - '0');
        // Checking after each digit keeps number from overflowing: with a limit of 1000000 it
        // never gets past 10000009.
        if (number > limit) throw FormatError(std::string(kBadFormat));
    }
    return number;
}

// One placeholder, from just after its "{" to just after its "}".
std::string FormatItem(std::string_view format, std::size_t& pos, std::span<const FormatArg> args,
                       const engine::Culture& culture) {
    // No spaces are skipped before the index, so "{ 0}" is an error, while "{0 }" is accepted.
    const int index = ParseNumber(format, pos, kMaxWidth);
    SkipSpaces(format, pos);
    int width = 0;
    bool leftAligned = false;
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        SkipSpaces(format, pos);
        if (pos < format.size() && format[pos] == '-') {
            leftAligned = true;
            ++pos;
        }
        width = ParseNumber(format, pos, kMaxWidth);
        SkipSpaces(format, pos);
    }
    std::string_view specifier;
    if (pos < format.size() && format[pos] == ':') {
        // The specifier runs to the next brace. An opening brace inside it is an error, and the
        // first closing one ends the placeholder, so braces cannot be escaped here.
        const std::size_t close = format.find_first_of("{}", ++pos);
        if (close == std::string_view::npos || format[close] == '{') throw FormatError(std::string(kBadFormat));
        specifier = format.substr(pos, close - pos);
        pos = close;
    }
    if (pos >= format.size() || format[pos] != '}') throw FormatError(std::string(kBadFormat));
    ++pos;
    // Tested only after the placeholder has parsed to its end, so a malformed one reports the
    // format error even if its index is also out of range.
    if (static_cast<std::size_t>(index) >= args.size()) throw FormatError(std::string(kBadIndex));

    std::string text = FormatOne(args[static_cast<std::size_t>(index)], specifier, culture);
    const std::size_t length = CharacterCount(text);
    // The width is a minimum: longer text is never cut.
    if (length < static_cast<std::size_t>(width)) {
        const std::string padding(static_cast<std::size_t>(width) - length, ' ');
        text = leftAligned ? text + padding : padding + text;
    }
    return text;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args,
                                    const engine::Culture& culture) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t pos = 0; pos < format.size();) {
        const char c = format[pos++];
        if (c != '{' && c != '}') {
            out += c;
            continue;
        }
        // Doubled braces are paired from the left before any placeholder is considered: "{{0}}"
        // gives "{0}". Working by bytes is sound because a brace byte never occurs inside a
        // multi-byte UTF-8 character.
        if (pos < format.size() && format[pos] == c) {
            out += c;
            ++pos;
            continue;
        }
        if (c == '}') throw FormatError(std::string(kBadFormat));
        out += FormatItem(format, pos, args, culture);
    }
    return out;
}
