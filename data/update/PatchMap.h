#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/update/Patch.h"

namespace ZOdirid::Update {

// Patches by file name, in the order the names were first added (the service's order matters: the
// patches of a run are applied in it).
class PatchMap {
public:
    using Entry = std::pair<std::string, Patch>;

    const Patch* Find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }
    // Replaces the patch of that name in its place, or adds it at the end.
    void Set(std::string name, Patch patch) {
        for (Entry& entry : entries_) {
            if (entry.first == name) {
                entry.second = std::move(patch);
                return;
            }
        }
        entries_.emplace_back(std::move(name), std::move(patch));
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace ZOdirid::Update
