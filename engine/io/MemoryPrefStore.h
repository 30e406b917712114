/*
 * Declares a preference store held in one map, where each key has a single entry whatever its
 * type, so a later write of another type replaces the earlier one.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/io/PrefStore.h"

namespace engine::io {

// A preference store that lives only as long as the object: the default store and the one tests use.
class MemoryPrefStore final : public PrefStore {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to write out: the setters have already changed the only copy there is.
    void Save() override {}

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    // Defined in the source file, so it can be instantiated only there.
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    // The transparent comparison lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine::io
