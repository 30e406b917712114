#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/security/CipherTextError.h"
#include "data/security/EncryptedPrefs.h"
#include "framework/values/EventData.h"

namespace UI_::Scripts::Util::Core {

// How each saved type is read from and written to the encrypted store.
template <typename T>
struct ESStorage;

namespace detail {
// Logs that the entry `name` cannot be deciphered.
void ReportUnreadableEntry(std::string_view name, const ZOdirid::Security::CipherTextError& error);
}  // namespace detail

// An observable value bound to a key of the encrypted preference store. Construction reads the stored
// value once, or writes the default at once when the key is missing (with AutoSave); with AutoSave every
// assignment is written through, equal values included. Listeners see a new value before it is written.
// Assign through this class: EventData<T>::SetValue on a base reference announces but does not save.
template <typename T>
class ESData : public ::Util::Core::Data::EventData<T> {
    using Base = ::Util::Core::Data::EventData<T>;

public:
    ESData(std::string name, T defaultValue, bool autoSave) : AutoSave(autoSave), name_(std::move(name)) {
        if (ZOdirid::Security::EncryptedPrefs::hasKey(name_)) Base::SetValue(LoadOr(std::move(defaultValue)));
        else SetValue(std::move(defaultValue));
    }
    // Two objects bound to one key would overwrite each other.
    ESData(const ESData&) = delete;
    ESData& operator=(const ESData&) = delete;

    const std::string& Name() const { return name_; }
    // When true, every assignment is written at once.
    bool AutoSave;

    void SetValue(T value) {
        Base::SetValue(std::move(value));
        if (AutoSave) Save();
    }

    // The stored value; the type's fallback (0, false) when the stored text does not parse.
    T Load() const { return ESStorage<T>::Get(name_, T{}); }
    // Writes the value held at this moment.
    void Save() const { ESStorage<T>::Set(name_, this->Value()); }

private:
    // An entry that cannot be deciphered must not stop the game from starting: it is reported, the value
    // starts from its default, and the entry stays as it is until the next assignment replaces it.
    T LoadOr(T defaultValue) const {
        try {
            return Load();
        } catch (const ZOdirid::Security::CipherTextError& error) {
            detail::ReportUnreadableEntry(name_, error);
            return defaultValue;
        }
    }

    std::string name_;
};

template <>
struct ESStorage<std::int32_t> {
    static constexpr auto Get = &ZOdirid::Security::EncryptedPrefs::GetInt;
    static constexpr auto Set = &ZOdirid::Security::EncryptedPrefs::SetInt;
};
template <>
struct ESStorage<bool> {
    static constexpr auto Get = &ZOdirid::Security::EncryptedPrefs::GetBool;
    static constexpr auto Set = &ZOdirid::Security::EncryptedPrefs::SetBool;
};
template <>
struct ESStorage<std::int64_t> {
    static constexpr auto Get = &ZOdirid::Security::EncryptedPrefs::GetLong;
    static constexpr auto Set = &ZOdirid::Security::EncryptedPrefs::SetLong;
};
template <>
struct ESStorage<float> {
    static constexpr auto Get = &ZOdirid::Security::EncryptedPrefs::GetFloat;
    static constexpr auto Set = &ZOdirid::Security::EncryptedPrefs::SetFloat;
};
template <>
struct ESStorage<double> {
    static constexpr auto Get = &ZOdirid::Security::EncryptedPrefs::GetDouble;
    static constexpr auto Set = &ZOdirid::Security::EncryptedPrefs::SetDouble;
};

}  // namespace UI_::Scripts::Util::Core

namespace UI_::GameScript::Util::Core {

// The saved value types, constructed with (name, defaultValue, autoSave).
using ESInt = Scripts::Util::Core::ESData<std::int32_t>;
using ESBool = Scripts::Util::Core::ESData<bool>;
using ESLong = Scripts::Util::Core::ESData<std::int64_t>;
using ESFloat = Scripts::Util::Core::ESData<float>;
using ESDouble = Scripts::Util::Core::ESData<double>;

}  // namespace UI_::GameScript::Util::Core
