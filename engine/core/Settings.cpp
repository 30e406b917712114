#include "engine/core/Settings.h"

#include <charconv>

#include "engine/core/Engine.h"

namespace engine {

namespace {

std::map<std::string, SettingType, std::less<>>& Declared() {
    static std::map<std::string, SettingType, std::less<>> keys;
    return keys;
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

}  // namespace

void Settings::Declare(const std::string& key, SettingType type) {
    auto [found, added] = Declared().emplace(key, type);
    if (!added && found->second != type) throw std::logic_error("Setting \"" + key + "\" is declared with two types");
}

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
