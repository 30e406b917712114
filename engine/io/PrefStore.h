#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::io {

// The platform's key-value preference store of strings, 32-bit integers and floats.
// A key holds one value of one type; reading it as another type gives the default.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every write is already durable; Save exists for callers that ask for it explicitly.
    virtual void Save() = 0;

    // The store the game uses. Until one is installed it is a fresh in-memory store.
    static PrefStore& Current();
    // Installs the store the game uses; null installs a fresh in-memory store.
    static void SetCurrent(std::unique_ptr<PrefStore> store);
};

}  // namespace engine::io
