/*
 * Wraps a memory store and forwards each call to it, counting the calls that change data, so that
 * a test can tell a real write from a value that merely looks right.
 */
#pragma once

#include "engine/io/MemoryPrefStore.h"

// An in-memory preference store that counts the writes it receives.
class CountingPrefStore final : public engine::io::PrefStore {
public:
    // Public so that a test can set it back to zero after its own preparation and count only what
    // follows.
    int writes = 0;

    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return store_.GetString(key, defaultValue);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        return store_.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override { return store_.GetFloat(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        store_.SetString(key, value);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        ++writes;
        store_.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        ++writes;
        store_.SetFloat(key, value);
    }
    void DeleteKey(std::string_view key) override {
        ++writes;
        store_.DeleteKey(key);
    }
    void DeleteAll() override {
        // Clearing the store counts as one write, however many keys it held.
        ++writes;
        store_.DeleteAll();
    }
    // Nothing to flush in memory, and the call is deliberately left out of the count.
    void Save() override {}

private:
    engine::io::MemoryPrefStore store_;
};
