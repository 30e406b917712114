#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZOdirid::Data::Json {

// Number text of the JSON layer, always with "." as the decimal point and never by the process
// locale.
class NumberText {
public:
    // Room General needs: the text is shorter, but digits are copied in blocks of 16.
    static constexpr std::size_t kGeneralSize = 40;
    static constexpr int kFloatDigits = 7;
    static constexpr int kDoubleDigits = 15;

    // The general format with up to `digits` significant digits: fixed notation when the decimal
    // exponent lies from -4 to digits - 1, otherwise mantissa, "E", sign and at least two exponent
    // digits; trailing zeros and a trailing point dropped. NaN and the infinities give "NaN",
    // "Infinity" and "-Infinity". Writes into out and returns the length.
    static std::size_t General(float value, int digits, char* out);
    static std::size_t General(double value, int digits, char* out);
    static std::string General(float value, int digits);
    static std::string General(double value, int digits);

    // Text parsed as the document model's string options do: surrounding white space and one
    // leading sign; the floating forms also take a point, an exponent and "," group separators in
    // the integer part. Empty when the text does not parse or the value is out of range.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "true" or "false" in any letter case, surrounding white space ignored.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace ZOdirid::Data::Json
