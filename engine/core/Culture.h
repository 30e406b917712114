#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number conventions of one culture, and the culture in force on each thread.
// Texts are made and read with std::to_chars / std::from_chars and a table of our own, never with the
// process locale, so a player's system settings cannot change what the game writes or reads.
class Culture {
public:
    std::string_view Name() const { return name_; }
    std::string_view DecimalSeparator() const { return decimalSeparator_; }
    std::string_view GroupSeparator() const { return groupSeparator_; }
    std::string_view NegativeSign() const { return negativeSign_; }
    std::string_view PositiveSign() const { return positiveSign_; }

    // The culture-independent conventions: "." as decimal point, "," between digit groups.
    static const Culture& Invariant();
    // One of the game's cultures by name ("en-US", "fr-FR", ...); throws std::invalid_argument otherwise.
    static const Culture& Get(std::string_view name);
    // The calling thread's culture: "en-US" until the thread sets one.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    // The general decimal form: "-5", "123".
    std::string FormatInteger(std::int64_t value) const;
    // The general form with at most `significantDigits` digits, trailing zeros dropped, the exponent form
    // ("1.5E+20", "1E-07") below 1E-4 and from 10^significantDigits on; "NaN", "Infinity", "-Infinity".
    std::string FormatFloat(double value, int significantDigits) const;

    // Integer text: optional white space around, an optional leading sign, decimal digits only.
    // Empty for any other text and for numbers out of the type's range.
    std::optional<std::int32_t> ParseInt32(std::string_view text) const;
    std::optional<std::int64_t> ParseInt64(std::string_view text) const;
    // Floating-point text: optional white space around, an optional leading sign, digits with group
    // separators (after the first digit, before the decimal point), the decimal point, an optional
    // exponent, or one of the texts FormatFloat gives for non-finite values. Empty for any other text
    // and for magnitudes the type cannot hold.
    std::optional<float> ParseFloat(std::string_view text) const;
    std::optional<double> ParseDouble(std::string_view text) const;

private:
    friend struct CultureTable;
    constexpr Culture(std::string_view name, std::string_view decimalSeparator, std::string_view groupSeparator)
        : name_(name), decimalSeparator_(decimalSeparator), groupSeparator_(groupSeparator) {}

    template <typename T>
    std::optional<T> ParseInteger(std::string_view text) const;
    template <typename T>
    std::optional<T> ParseFloating(std::string_view text) const;
    template <typename T>
    std::optional<T> ParseNonFinite(std::string_view text) const;
    std::optional<std::string> ToInvariant(std::string_view text) const;

    std::string_view name_;
    std::string_view decimalSeparator_;
    std::string_view groupSeparator_;
    std::string_view negativeSign_ = "-";
    std::string_view positiveSign_ = "+";
};

}  // namespace engine
