#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A bad --set argument or settings file entry; the text names the key and the problem.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SettingType { Bool, Int, Int64, Float, Double, String };

// The values a numeric setting takes, both ends included; numbers outside it, NaN and the infinities
// are refused like a value of the wrong type.
struct SettingRange {
    long double min;
    long double max;
};

template <class T>
constexpr SettingType SettingTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return SettingType::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>) return SettingType::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>) return SettingType::Int64;
    else if constexpr (std::is_same_v<T, float>) return SettingType::Float;
    else if constexpr (std::is_same_v<T, double>) return SettingType::Double;
    else {
        static_assert(std::is_same_v<T, std::string>, "settings are bool, int32, int64, float, double or string");
        return SettingType::String;
    }
}

template <class T>
class Setting;

// The settings of a run: compiled defaults, overridden by settings.json in the data directory, then
// by --set key=value. Every key is declared once by a Setting<T>; unknown keys are errors.
class Settings {
public:
    // Overrides a key with a value written as text: "true"/"false", decimal numbers ("." as the
    // decimal point), or any text for strings. Throws SettingsError for an unknown key or a value
    // that does not fit the key's type.
    void Set(std::string_view key, std::string_view text);
    // Applies one "key=value" argument; without "=" it throws SettingsError.
    void SetFromArgument(std::string_view argument);
    // Applies a JSON object of keys to values (booleans, numbers, strings). A missing file does
    // nothing; an unreadable one, or a bad entry, throws SettingsError naming the file and the key.
    void LoadFile(const std::filesystem::path& file);

    template <class T>
    T Get(const Setting<T>& setting) const;
    bool IsOverridden(std::string_view key) const { return overrides_.find(key) != overrides_.end(); }

    // The running engine's settings.
    static const Settings& Current();
    // Every declared key, sorted.
    static std::vector<std::string> Keys();

    // Called by Setting's constructor; a key declared twice with two types throws std::logic_error.
    // A text setting with choices takes only one of them.
    static void Declare(const std::string& key, SettingType type, std::optional<SettingRange> range,
                        std::vector<std::string> choices = {});
    // Called by RetiredSetting's constructor.
    static void Retire(const std::string& key, const std::string& replacement);

private:
    static bool Parse(SettingType type, std::string_view text, void* out);

    std::map<std::string, std::string, std::less<>> overrides_;
};

// A key the game no longer reads. Naming it (settings.json or --set) is no error: it logs one warning
// that says what took its place, and the value is ignored. Declare each once, at namespace scope.
class RetiredSetting {
public:
    RetiredSetting(const std::string& key, const std::string& replacement) { Settings::Retire(key, replacement); }
};

// A typed setting key with a compiled default. Declare each once, at namespace scope:
//   inline const engine::Setting<std::string> kServiceUrl{"serviceUrl", ""};
// A numeric one may name its range: Setting<double> kWait{"waitSeconds", 10.0, 0.001, 3600.0}.
template <class T>
class Setting {
public:
    Setting(std::string key, T defaultValue) : key_(std::move(key)), default_(std::move(defaultValue)) {
        Settings::Declare(key_, SettingTypeOf<T>(), std::nullopt);
    }
    Setting(std::string key, T defaultValue, T min, T max)
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
        : key_(std::move(key)), default_(defaultValue) {
        Settings::Declare(key_, SettingTypeOf<T>(),
                          SettingRange{static_cast<long double>(min), static_cast<long double>(max)});
    }
    // A text setting that takes only the given words: Setting<std::string> kMode{"mode", "off", {"off", "on"}}.
    Setting(std::string key, T defaultValue, std::vector<std::string> choices)
        requires std::is_same_v<T, std::string>
        : key_(std::move(key)), default_(std::move(defaultValue)) {
        Settings::Declare(key_, SettingType::String, std::nullopt, std::move(choices));
    }
    const std::string& Key() const { return key_; }
    const T& Default() const { return default_; }
    // The value in the running engine's settings.
    T Get() const { return Settings::Current().Get(*this); }

private:
    std::string key_;
    T default_;
};

template <class T>
T Settings::Get(const Setting<T>& setting) const {
    auto found = overrides_.find(setting.Key());
    if (found == overrides_.end()) return setting.Default();
    T value{};
    Parse(SettingTypeOf<T>(), found->second, &value);
    return value;
}

}  // namespace engine
