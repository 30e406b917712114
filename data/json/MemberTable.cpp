/*
 * Stores named tokens in a list that keeps insertion order and finds them by name. Up to 16
 * members are searched one by one; beyond that, slots_ holds list positions found by hash and
 * linear probing. As the slots refer to positions, reordering or renaming members in place would
 * break lookups. Put searches first and appends when the name is absent, which keeps names unique.
 */
#include "data/json/MemberTable.h"

#include <functional>

namespace ZOdirid::Data::Json {

namespace {

std::size_t Hash(std::string_view name) { return std::hash<std::string_view>()(name); }

}  // namespace

const JTokenPtr* MemberTable::Find(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index == members_.size() ? nullptr : &members_[index].token;
}

void MemberTable::Put(std::string_view name, JTokenPtr token) {
    if (JTokenPtr* stored = Stored(name))
        *stored = std::move(token);
    else
        Append(std::string(name), std::move(token));
}

void MemberTable::Put(std::string&& name, JTokenPtr token) {
    if (JTokenPtr* stored = Stored(name))
        *stored = std::move(token);
    else
        Append(std::move(name), std::move(token));
}

JTokenPtr* MemberTable::Stored(std::string_view name) {
    const std::size_t index = IndexOf(name);
    return index == members_.size() ? nullptr : &members_[index].token;
}

void MemberTable::Append(std::string&& name, JTokenPtr token) {
    // Most objects are small: one allocation serves the first few members.
    if (members_.capacity() == 0) members_.reserve(8);
    members_.push_back({std::move(name), std::move(token)});
    if (members_.size() <= kLinearLimit) return;
    // The 17th member finds no slots and has them built. Later the table stays at most half full,
    // which guarantees the empty slot that ends an unsuccessful search in IndexOf.
    if (members_.size() * 2 > slots_.size())
        Rebuild();
    else
        Link(members_.size() - 1);
}

bool MemberTable::Remove(std::string_view name) {
    const std::size_t index = IndexOf(name);
    if (index == members_.size()) return false;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index));
    // Members after the erased one moved down by one, so their stored positions are stale. At 16
    // or fewer members this also returns to the linear search.
    Rebuild();
    return true;
}

void MemberTable::Clear() {
    members_.clear();
    slots_.clear();
}

std::size_t MemberTable::IndexOf(std::string_view name) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i].name == name) return i;
        return members_.size();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(name) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t index = slots_[slot];
        if (index == kEmpty) return members_.size();
        if (members_[index].name == name) return index;
    }
}

void MemberTable::Rebuild() {
    slots_.clear();
    if (members_.size() <= kLinearLimit) return;
    // Stays a power of two, as the masks need: 17 members ask for 68 slots and get 128.
    std::size_t size = 16;
    while (size < members_.size() * 4) size *= 2;
    slots_.assign(size, kEmpty);
    for (std::size_t i = 0; i < members_.size(); ++i) Link(i);
}

// Does not look for duplicates, so the name must not be linked yet.
void MemberTable::Link(std::size_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(members_[index].name) & mask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(index);
}

}  // namespace ZOdirid::Data::Json
