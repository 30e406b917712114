#pragma once

#include <algorithm>
#include <vector>

// A board's list of the ids of the stations that wait for one thing; its order does not matter,
// since routing takes the smallest id.
namespace WaitingList {

// The smallest id, or 0 (no station) for an empty list.
inline int Smallest(const std::vector<int>& list) { return list.empty() ? 0 : *std::min_element(list.begin(), list.end()); }

// Removes the first occurrence of the id; an id not in the list leaves it unchanged.
inline void RemoveFirst(std::vector<int>& list, int id) {
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

}  // namespace WaitingList
