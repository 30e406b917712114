/*
 * Checks and stores the overrides of a run's settings. Setting objects fill a process-wide table
 * of declared keys, and every override, from a JSON file or a key=value argument, passes through
 * Set, which tests it against that table and keeps it as text. Get parses the text again on each
 * read and falls back to the compiled default. A later Set replaces an earlier one, so the order
 * in which the sources are applied decides which wins.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>
#include <fstream>
#include <iterator>
#include <system_error>

#include "data/json/JsonException.h"
#include "data/json/JsonReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// What a key accepts. Non-empty choices take precedence over the range, both when a value is
// tested and when it is described.
struct Declaration {
    SettingType type;
    std::optional<SettingRange> range;
    std::vector<std::string> choices;
};

// A local static is built on first use, so Setting objects at namespace scope in any source file
// can declare themselves whatever order the files are initialised in. The std::less<> comparison
// lets a string_view be looked up without making a string.
std::map<std::string, Declaration, std::less<>>& Declared() {
    static std::map<std::string, Declaration, std::less<>> keys;
    return keys;
}

std::map<std::string, std::string, std::less<>>& Retired() {
    static std::map<std::string, std::string, std::less<>> keys;
    return keys;
}

// Whether the key is retired; if so, says so once for this mention.
bool WarnIfRetired(std::string_view key) {
    const auto retired = Retired().find(key);
    if (retired == Retired().end()) return false;
    Log::Warning("The setting \"" + std::string(key) + "\" is no longer read: " + retired->second);
    return true;
}

const char* Describe(SettingType type) {
    switch (type) {
        case SettingType::Bool: return "true or false";
        case SettingType::Int: return "a 32-bit integer";
        case SettingType::Int64: return "a 64-bit integer";
        case SettingType::Float:
        case SettingType::Double: return "a number";
        case SettingType::String: return "a text";
    }
    return "?";
}

// Ranges are written as they were declared: doubles, or integers a double holds exactly.
std::string NumberText(long double value) {
    // to_chars writes the shortest text that reads back as the same double, so 3600.0 becomes
    // "3600" and 0.001 stays "0.001".
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(value));
    return error == std::errc() ? std::string(text, end) : std::string();
}

// "a 64-bit integer from 1 to 1099511627776".
std::string Describe(const Declaration& declaration) {
    if (!declaration.choices.empty()) {
        std::string text = "one of";
        for (const std::string& choice : declaration.choices) text += " \"" + choice + "\"";
        return text;
    }
    std::string text = Describe(declaration.type);
    if (declaration.range)
        text += " from " + NumberText(declaration.range->min) + " to " + NumberText(declaration.range->max);
    return text;
}

// NaN and the infinities are no setting's value.
template <class T>
bool ParseNumber(std::string_view text, void* out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end must be checked as well:
    // "2.5" read as an integer stops at the point and is refused. It also takes no leading space
    // or plus sign, and reports a number too large for T as an error.
    if (error != std::errc() || ptr != end || text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    if (out) *static_cast<T*>(out) = value;
    return true;
}

// Whether a text the key's type accepts lies in the key's range.
bool InRange(const Declaration& declaration, std::string_view text) {
    // Choices are compared exactly, including upper and lower case.
    if (!declaration.choices.empty())
        return std::find(declaration.choices.begin(), declaration.choices.end(), text) != declaration.choices.end();
    if (!declaration.range) return true;
    long double value = 0;
    if (!ParseNumber<long double>(text, &value)) return false;
    return value >= declaration.range->min && value <= declaration.range->max;
}

namespace json = ZOdirid::Data::Json;

// The text Set takes for a JSON value of the kind the setting's type asks for; null otherwise.
std::optional<std::string> ValueText(json::JsonReader& reader, SettingType type) {
    const json::RawValue& value = reader.Value();
    switch (reader.Token()) {
        case json::JsonToken::String:
            if (type != SettingType::String) return std::nullopt;
            return reader.TakeString();
        case json::JsonToken::Boolean:
            if (type != SettingType::Bool) return std::nullopt;
            return std::get<bool>(value) ? "true" : "false";
        case json::JsonToken::Int:
        case json::JsonToken::Long:
        case json::JsonToken::Float:
        case json::JsonToken::Double:
            // Any JSON number passes for any numeric type: 5 for a double setting becomes "5" and
            // parses, while 2.5 for an integer setting becomes "2.5" and is refused by Set.
            if (type == SettingType::String || type == SettingType::Bool) return std::nullopt;
            return std::visit(
                [](const auto& number) -> std::string {
                    using T = std::decay_t<decltype(number)>;
                    // The visitor must compile for each alternative of the variant, so those that
                    // are not numbers need a branch of their own. bool counts as arithmetic in C++
                    // and is excluded by name.
                    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                        char text[32];
                        auto [end, error] = std::to_chars(text, text + sizeof text, number);
                        return error == std::errc() ? std::string(text, end) : std::string();
                    } else {
                        return std::string();
                    }
                },
                value);
        default: return std::nullopt;
    }
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ignored;
    // On some platforms a directory opens as a stream without an error, so it is ruled out first.
    if (std::filesystem::is_directory(file, ignored)) throw SettingsError(file.string() + ": a directory, not a settings file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError("Cannot open " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "line 3, column 7" of the byte just before `position`.
std::string PlaceIn(std::string_view text, std::size_t position) {
    const std::size_t at = std::min(position > 0 ? position - 1 : 0, text.size());
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

}  // namespace

// Entries are applied one by one as they are read, so those before a bad entry remain set when it
// throws.
void Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    const std::string text = ReadWholeFile(file);
    const std::string where = file.string() + ": ";
    json::JsonReader reader{std::string_view(text)};
    try {
        if (!reader.Read() || reader.Token() != json::JsonToken::ObjectStart)
            throw SettingsError(where + "expected one JSON object of keys and values");
        while (reader.Read() && reader.Token() == json::JsonToken::PropertyName) {
            const std::string key = reader.TakeString();
            // Retired keys are tested before declared ones, so a file that still names one loads
            // with a warning.
            if (WarnIfRetired(key)) {
                reader.Read();
                // The loop expects one token per value. Skipping just the opening brace of a
                // nested object would make its inner keys look like settings.
                if (reader.Token() == json::JsonToken::ObjectStart || reader.Token() == json::JsonToken::ArrayStart)
                    throw SettingsError(where + "Setting \"" + key + "\" expects a plain value");
                continue;
            }
            auto declared = Declared().find(key);
            if (declared == Declared().end()) throw SettingsError(where + "Unknown setting \"" + key + "\"");
            reader.Read();
            std::optional<std::string> value = ValueText(reader, declared->second.type);
            if (!value) throw SettingsError(where + "Setting \"" + key + "\" expects " + Describe(declared->second));
            try {
                // Set knows nothing of the file, so its message is rethrown with the file's name
                // in front.
                Set(key, *value);
            } catch (const SettingsError& error) {
                throw SettingsError(where + error.what());
            }
        }
        // The loop ends at the first token that is not a key, normally the closing brace. Anything
        // after that is refused.
        if (reader.Read()) throw SettingsError(where + "expected one JSON object of keys and values");
    } catch (const json::JsonException& error) {
        throw SettingsError(where + "not valid JSON at " + PlaceIn(text, reader.Position()) + ": " + error.what());
    }
}

void Settings::Declare(const std::string& key, SettingType type, std::optional<SettingRange> range,
                       std::vector<std::string> choices) {
    // emplace keeps an existing entry, so a repeated declaration with the same type leaves the
    // first range and choices in force.
    auto [found, added] = Declared().emplace(key, Declaration{type, range, std::move(choices)});
    if (!added && found->second.type != type)
        throw std::logic_error("Setting \"" + key + "\" is declared with two types");
}

void Settings::Retire(const std::string& key, const std::string& replacement) { Retired().emplace(key, replacement); }

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, type] : Declared()) keys.push_back(key);
    return keys;
}

// Tests a text against a type and, unless out is null, stores the value. out must point to the C++
// type that matches `type`, because it is cast without a check; Get ensures this by passing
// SettingTypeOf<T>.
bool Settings::Parse(SettingType type, std::string_view text, void* out) {
    switch (type) {
        case SettingType::Bool:
            if (text != "true" && text != "false") return false;
            if (out) *static_cast<bool*>(out) = text == "true";
            return true;
        case SettingType::Int: return ParseNumber<std::int32_t>(text, out);
        case SettingType::Int64: return ParseNumber<std::int64_t>(text, out);
        case SettingType::Float: return ParseNumber<float>(text, out);
        case SettingType::Double: return ParseNumber<double>(text, out);
        case SettingType::String:
            // Every text is a valid string, the empty one included.
            if (out) *static_cast<std::string*>(out) = std::string(text);
            return true;
    }
    return false;
}

// Stores an override only after it has passed both the type and the range test. Get relies on
// this, since it ignores the result of Parse.
void Settings::Set(std::string_view key, std::string_view text) {
    if (WarnIfRetired(key)) return;
    auto found = Declared().find(key);
    if (found == Declared().end()) throw SettingsError("Unknown setting \"" + std::string(key) + "\"");
    if (!Parse(found->second.type, text, nullptr) || !InRange(found->second, text))
        throw SettingsError("Setting \"" + std::string(key) + "\" expects " + Describe(found->second) + ", not \"" +
                            std::string(text) + "\"");
    overrides_[std::string(key)] = std::string(text);
}

void Settings::SetFromArgument(std::string_view argument) {
    // The first equals sign splits the argument, so "a=b=c" sets a to "b=c". "a=" passes an empty
    // text on to Set, while "=b" has no key and throws.
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw SettingsError("Expected key=value, not \"" + std::string(argument) + "\"");
    Set(argument.substr(0, equals), argument.substr(equals + 1));
}

const Settings& Settings::Current() { return Engine::Current().GetSettings(); }

}  // namespace engine
