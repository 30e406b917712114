#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/DecimalText.h"

// A map from integer keys that enumerates its entries in the order they were first added; replacing
// a key's value keeps its place. The player's saved maps (stars per level, item levels per restaurant)
// are written and read in this order.
template <class V>
class Dictionary {
public:
    using Entry = std::pair<int, V>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    // Adds a new key at the end; a key already present throws std::invalid_argument.
    void Add(int key, V value) {
        if (!index_.try_emplace(key, entries_.size()).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + DecimalText(key));
        entries_.emplace_back(key, std::move(value));
    }
    // Replaces the key's value in its place, or adds the key at the end.
    void Set(int key, V value) {
        if (V* present = Find(key)) *present = std::move(value);
        else Add(key, std::move(value));
    }

    V* Find(int key) {
        auto slot = index_.find(key);
        return slot == index_.end() ? nullptr : &entries_[slot->second].second;
    }
    const V* Find(int key) const { return const_cast<Dictionary*>(this)->Find(key); }
    bool ContainsKey(int key) const { return index_.contains(key); }
    // The key's value; a missing key throws std::out_of_range.
    const V& At(int key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The given key '" + DecimalText(key) + "' was not present in the dictionary.");
    }

    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};
