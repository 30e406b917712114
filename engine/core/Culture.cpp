#include "engine/core/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <type_traits>

namespace engine {

// The separators follow the common conventions of each culture (CLDR): a narrow no-break space groups
// French digits, a no-break space Russian and Portuguese ones.
struct CultureTable {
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

thread_local const Culture* t_current = nullptr;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool Consume(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

void ReplaceAll(std::string& text, char from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, 1, to);
}

}  // namespace

const Culture& Culture::Invariant() { return CultureTable::invariant; }

const Culture& Culture::Get(std::string_view name) {
    for (const Culture& culture : CultureTable::cultures)
        if (culture.name_ == name) return culture;
    throw std::invalid_argument("unknown culture \"" + std::string(name) + "\"");
}

const Culture& Culture::Current() { return t_current ? *t_current : Get("en-US"); }

void Culture::SetCurrent(const Culture& culture) { t_current = &culture; }

std::string Culture::FormatInteger(std::int64_t value) const {
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), end);
    ReplaceAll(text, '-', negativeSign_);
    return text;
}

std::string Culture::FormatFloat(double value, int significantDigits) const {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return value < 0 ? std::string(negativeSign_) + std::string(kInfinity) : std::string(kInfinity);
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                   significantDigits);
    std::string text(buffer.data(), end);
    std::ranges::replace(text, 'e', 'E');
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
    text = Trim(text);
    bool negative = Consume(text, negativeSign_);
    if (!negative) Consume(text, positiveSign_);
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    using Unsigned = std::make_unsigned_t<T>;
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    if (ec != std::errc{} || magnitude > limit) return std::nullopt;
    const auto bits = static_cast<Unsigned>(magnitude);
    return static_cast<T>(negative ? static_cast<Unsigned>(Unsigned{0} - bits) : bits);
}

template <typename T>
std::optional<T> Culture::ParseFloating(std::string_view text) const {
    std::optional<std::string> plain = NormalizeFloating(text);
    if (!plain) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (ec != std::errc{} || end != plain->data() + plain->size()) return std::nullopt;
    return value;
}

// Rewrites the culture's text in the one syntax std::from_chars reads, or gives nothing when it is not a
// number of this culture.
std::optional<std::string> Culture::NormalizeFloating(std::string_view text) const {
    text = Trim(text);
    std::string plain;
    if (Consume(text, negativeSign_)) plain += '-';
    else Consume(text, positiveSign_);
    if (EqualsIgnoringCase(text, kInfinity)) return plain + "inf";
    if (EqualsIgnoringCase(text, kNaN) && plain.empty()) return std::string("nan");

    bool digits = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
            digits = true;
        } else if (!digits || !Consume(text, groupSeparator_)) {
            break;
        }
    }
    if (Consume(text, decimalSeparator_)) {
        plain += '.';
        for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
            plain += text.front();
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        plain += 'e';
        if (Consume(text, negativeSign_)) plain += '-';
        else Consume(text, positiveSign_);
        if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
        plain += text;
        text = {};
    }
    if (!text.empty()) return std::nullopt;
    return plain;
}

}  // namespace engine
