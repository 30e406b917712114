/*
 * Writes and reads numbers by way of one invariant form. Formatting makes the invariant text first
 * and then swaps in the culture's sign and decimal separator; parsing swaps them back with
 * ToInvariant and hands the result to the NumberText readers. Texts for NaN and the infinities are
 * matched before that conversion. The cultures are compile-time constants, and each thread holds
 * just a pointer to the one it uses.
 */
#include "engine/core/Culture.h"

#include "data/json/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace engine {

// The separators follow the common conventions of each culture (CLDR): a narrow no-break space groups
// French digits, a no-break space Russian and Portuguese ones.
struct CultureTable {
    // Kept outside the array below, so Get does not search it.
    static constexpr Culture invariant{"", ".", ","};
    static constexpr std::array<Culture, 12> cultures{{
        {"zh-CN", ".", ","},
        {"zh-TW", ".", ","},
        {"en-US", ".", ","},
        {"ja-JP", ".", ","},
        {"ko-KR", ".", ","},
        {"fr-FR", ",", "\u202F"},
        {"de-DE", ",", "."},
        {"ru-RU", ",", "\u00A0"},
        {"pt-PT", ",", "\u00A0"},
        {"es-ES", ",", "."},
        {"it-IT", ",", "."},
        {"nl-NL", ",", "."},
    }};
};

namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";

// Per thread and not owning: a culture passed to SetCurrent must outlive its use on that thread.
// Null stands for the default that Current picks.
thread_local const Culture* t_current = nullptr;

// The range from tab to carriage return takes in line feed, vertical tab and form feed. No locale
// is consulted.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Separators can be several bytes long, as the no-break spaces are, so whole prefixes are
// compared. An empty prefix must count as no match: ToInvariant would otherwise loop forever
// without shortening its text.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Folds ASCII letters only, which is enough for the two constant words it is compared with.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The search resumes after the inserted text. Replacing "-" by "-" would never end if it resumed
// at the same place.
void ReplaceAll(std::string& text, char from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, 1, to);
}

}  // namespace

const Culture& Culture::Invariant() { return CultureTable::invariant; }

// Names must match exactly, letter case included.
const Culture& Culture::Get(std::string_view name) {
    for (const Culture& culture : CultureTable::cultures)
        if (culture.name_ == name) return culture;
    throw std::invalid_argument("unknown culture \"" + std::string(name) + "\"");
}

const Culture& Culture::Current() { return t_current ? *t_current : Get("en-US"); }

void Culture::SetCurrent(const Culture& culture) { t_current = &culture; }

std::string Culture::FormatInteger(std::int64_t value) const {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and ec needs no check.
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), end);
    ReplaceAll(text, '-', negativeSign_);
    return text;
}

std::string Culture::FormatFloat(double value, int significantDigits) const {
    std::string text = ZOdirid::Data::Json::NumberText::General(value, significantDigits);
    // Also replaces the minus of a negative exponent. With de-DE, "-1.5E-07" becomes "-1,5E-07".
    ReplaceAll(text, '-', negativeSign_);
    ReplaceAll(text, '.', decimalSeparator_);
    return text;
}

std::optional<std::int32_t> Culture::ParseInt32(std::string_view text) const {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> Culture::ParseInt64(std::string_view text) const {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> Culture::ParseFloat(std::string_view text) const { return ParseFloating<float>(text); }
std::optional<double> Culture::ParseDouble(std::string_view text) const { return ParseFloating<double>(text); }

template <typename T>
std::optional<T> Culture::ParseInteger(std::string_view text) const {
    std::optional<std::string> invariant = ToInvariant(text);
    if (!invariant) return std::nullopt;
    if constexpr (std::is_same_v<T, std::int32_t>) return ZOdirid::Data::Json::NumberText::ParseInt32(*invariant);
    else return ZOdirid::Data::Json::NumberText::ParseInt64(*invariant);
}

template <typename T>
std::optional<T> Culture::ParseFloating(std::string_view text) const {
    if (std::optional<T> special = ParseNonFinite<T>(text)) return special;
    std::optional<std::string> invariant = ToInvariant(text);
    if (!invariant) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) return ZOdirid::Data::Json::NumberText::ParseFloat(*invariant);
    else return ZOdirid::Data::Json::NumberText::ParseDouble(*invariant);
}

// The texts FormatFloat gives for NaN and the infinities, in any letter case.
template <typename T>
std::optional<T> Culture::ParseNonFinite(std::string_view text) const {
    // A sign must follow the outer white space directly and be followed directly by the word,
    // since nothing is trimmed after the sign.
    text = Trim(text);
    const bool negative = Consume(text, negativeSign_);
    // Tried only when no minus was taken, so "-+Infinity" does not match.
    if (!negative) Consume(text, positiveSign_);
    if (EqualsIgnoringCase(text, kInfinity))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // A sign before NaN is accepted but has no effect on the result.
    if (EqualsIgnoringCase(text, kNaN)) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

// The text with this culture's separators and signs replaced by the invariant ones, so the one number
// reader of the JSON layer serves every culture; nothing when it holds an invariant separator that is
// not one of this culture's.
std::optional<std::string> Culture::ToInvariant(std::string_view text) const {
    std::string invariant;
    invariant.reserve(text.size());
    while (!text.empty()) {
        // The culture's own separators come before the check for invariant ones, because the same
        // character can change its role. In de-DE "1.234,5" becomes "1,234.5", while in fr-FR
        // "1.5" gives nothing, as the point is neither of its separators.
        if (Consume(text, decimalSeparator_)) invariant += '.';
        else if (Consume(text, groupSeparator_)) invariant += ',';
        else if (Consume(text, negativeSign_)) invariant += '-';
        else if (Consume(text, positiveSign_)) invariant += '+';
        else if (text.front() == '.' || text.front() == ',') return std::nullopt;
        else {
            // Other bytes, such as digits, white space and exponent letters, are copied unchanged;
            // judging them is left to NumberText.
            invariant += text.front();
            text.remove_prefix(1);
        }
    }
    return invariant;
}

}  // namespace engine
