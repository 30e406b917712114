#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/DecimalText.h"
#include "progress/ConfigTableError.h"

// The rows of a configuration table by their integer key, enumerated in the order they were added
// (the asset's row order), so "the first row" and "the earlier row on a tie" mean what the asset
// says. A key is added once; looking up a key that is not there is a ConfigTableError.
template <class V>
class TableDict {
public:
    using Entry = std::pair<int, V>;

    // `where` and `keyWord` name the table and its keys in error texts: "No day 9 in DailySignRewardConfig/Daily".
    TableDict(std::string where, std::string keyWord) : where_(std::move(where)), keyWord_(std::move(keyWord)) {}

    // The table's name in error texts.
    const std::string& Where() const { return where_; }

    void Add(int key, V value) {
        if (!index_.try_emplace(key, entries_.size()).second)
            throw ConfigTableError("The " + keyWord_ + " " + DecimalText(key) + " occurs twice in " + where_);
        entries_.emplace_back(key, std::move(value));
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // The value of the key, or null.
    const V* Find(int key) const {
        auto slot = index_.find(key);
        return slot == index_.end() ? nullptr : &entries_[slot->second].second;
    }
    bool Contains(int key) const { return index_.contains(key); }
    const V& At(int key) const {
        if (const V* value = Find(key)) return *value;
        throw ConfigTableError("No " + keyWord_ + " " + DecimalText(key) + " in " + where_);
    }
    const Entry& First() const {
        RequireEntries();
        return entries_.front();
    }
    const Entry& Last() const {
        RequireEntries();
        return entries_.back();
    }

    // The key nearest to the target; the earlier row on a tie.
    int NearestKey(int target) const {
        int best = First().first;
        std::int64_t bestDistance = std::llabs(std::int64_t{best} - target);
        for (const auto& [key, value] : entries_) {
            const std::int64_t distance = std::llabs(std::int64_t{key} - target);
            if (distance < bestDistance) {
                best = key;
                bestDistance = distance;
            }
        }
        return best;
    }
    // The value of the greatest key at or below the target. A target below every key has none: it
    // takes the first row.
    const V& AtOrBelow(int target) const {
        const V* found = nullptr;
        int foundKey = 0;
        for (const auto& [key, value] : entries_) {
            if (key <= target && (!found || key > foundKey)) {
                found = &value;
                foundKey = key;
            }
        }
        return found ? *found : First().second;
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    void RequireEntries() const {
        if (entries_.empty()) throw ConfigTableError("No " + keyWord_ + " in " + where_);
    }

    std::string where_;
    std::string keyWord_;
    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};
