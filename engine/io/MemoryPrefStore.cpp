/*
 * Keeps preferences in a map from key to a variant of the three types. The typed getters and
 * setters all go through Get and Set, so the rules for missing keys and mismatched types stand in
 * one place. There is no locking, so concurrent use needs care by the caller.
 */
#include "engine/io/MemoryPrefStore.h"

namespace engine::io {

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

std::int32_t MemoryPrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(key, defaultValue);
}

float MemoryPrefStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void MemoryPrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void MemoryPrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void MemoryPrefStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::DeleteAll() { values_.clear(); }

template <typename T>
T MemoryPrefStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for another type and nothing is converted: after SetInt of 3, GetFloat
    // returns its default, not 3.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPrefStore::Set(std::string_view key, Value value) {
    // Assigning replaces the type along with the value. A key string is built only for a new
    // entry.
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

}  // namespace engine::io
