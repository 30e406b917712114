#include "engine/core/Settings.h"

#include <charconv>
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

std::map<std::string, SettingType, std::less<>>& Declared() {
    static std::map<std::string, SettingType, std::less<>> keys;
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

template <class T>
bool ParseNumber(std::string_view text, void* out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) return false;
    if (out) *static_cast<T*>(out) = value;
    return true;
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
            if (type == SettingType::String || type == SettingType::Bool) return std::nullopt;
            return std::visit(
                [](const auto& number) -> std::string {
                    using T = std::decay_t<decltype(number)>;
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
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError("Cannot open " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    const std::string text = ReadWholeFile(file);
    const std::string where = file.string() + ": ";
    try {
        json::JsonReader reader{std::string_view(text)};
        if (!reader.Read() || reader.Token() != json::JsonToken::ObjectStart)
            throw SettingsError(where + "expected one JSON object of keys and values");
        while (reader.Read() && reader.Token() == json::JsonToken::PropertyName) {
            const std::string key = reader.TakeString();
            if (WarnIfRetired(key)) {
                reader.Read();
                if (reader.Token() == json::JsonToken::ObjectStart || reader.Token() == json::JsonToken::ArrayStart)
                    throw SettingsError(where + "Setting \"" + key + "\" expects a plain value");
                continue;
            }
            auto declared = Declared().find(key);
            if (declared == Declared().end()) throw SettingsError(where + "Unknown setting \"" + key + "\"");
            reader.Read();
            std::optional<std::string> value = ValueText(reader, declared->second);
            if (!value) throw SettingsError(where + "Setting \"" + key + "\" expects " + Describe(declared->second));
            try {
                Set(key, *value);
            } catch (const SettingsError& error) {
                throw SettingsError(where + error.what());
            }
        }
        if (reader.Read()) throw SettingsError(where + "expected one JSON object of keys and values");
    } catch (const json::JsonException& error) {
        throw SettingsError(where + error.what());
    }
}

void Settings::Declare(const std::string& key, SettingType type) {
    auto [found, added] = Declared().emplace(key, type);
    if (!added && found->second != type) throw std::logic_error("Setting \"" + key + "\" is declared with two types");
}

void Settings::Retire(const std::string& key, const std::string& replacement) { Retired().emplace(key, replacement); }

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, type] : Declared()) keys.push_back(key);
    return keys;
}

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
            if (out) *static_cast<std::string*>(out) = std::string(text);
            return true;
    }
    return false;
}

void Settings::Set(std::string_view key, std::string_view text) {
    if (WarnIfRetired(key)) return;
    auto found = Declared().find(key);
    if (found == Declared().end()) throw SettingsError("Unknown setting \"" + std::string(key) + "\"");
    if (!Parse(found->second, text, nullptr))
        throw SettingsError("Setting \"" + std::string(key) + "\" expects " + Describe(found->second) + ", not \"" +
                            std::string(text) + "\"");
    overrides_[std::string(key)] = std::string(text);
}

void Settings::SetFromArgument(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw SettingsError("Expected key=value, not \"" + std::string(argument) + "\"");
    Set(argument.substr(0, equals), argument.substr(equals + 1));
}

const Settings& Settings::Current() { return Engine::Current().GetSettings(); }

}  // namespace engine
