/*
 * Keeps all item levels as one JSON text under a single key, with no copy in memory. Every query
 * parses the whole text through Get, and every change writes the whole map back through Set.
 * InitOnce has to run before the per-restaurant queries, which expect an entry for the restaurant
 * they ask for.
 */
#include "progress/ItemLevels.h"

#include <algorithm>
#include <string_view>

#include "engine/io/PrefStore.h"
#include "progress/DataController.h"
#include "progress/ExtensionMethods.h"
#include "progress/LevelNumbering.h"

namespace {

using engine::io::PrefStore;

constexpr std::string_view kHallItemLevel = "hall_item_level";
constexpr int kTopLevel = 3;

}  // namespace

void ItemLevels::InitOnce(const DataController& tables) {
    // An existing key means the player already has levels, which the defaults must not overwrite.
    if (PrefStore::Current().HasKey(kHallItemLevel)) return;
    Dictionary<std::vector<int>> levels;
    for (int restaurant = 1; restaurant <= LevelNumbering::RestaurantCount(); ++restaurant)
        levels.Add(restaurant, std::vector<int>(static_cast<std::size_t>(tables.GetCutHallItemLvArrLength(restaurant)), 1));
    Set(levels);
}

Dictionary<std::vector<int>> ItemLevels::Get() const {
    return ExtensionMethods::DictFromJson(PrefStore::Current().GetString(kHallItemLevel));
}

void ItemLevels::Set(const Dictionary<std::vector<int>>& levels) {
    PrefStore::Current().SetString(kHallItemLevel, ExtensionMethods::DictIntToIntArr(levels)->ToString());
}

void ItemLevels::SetHall(int hallIndex, std::vector<int> hallLevels) {
    Dictionary<std::vector<int>> levels = Get();
    levels.Set(hallIndex, std::move(hallLevels));
    Set(levels);
}

std::vector<int> ItemLevels::OfHall(int hallIndex) const { return Get().At(hallIndex); }

int ItemLevels::DrinkMachineLevel(int hallIndex) const {
    // The slot differs by restaurant: for restaurant 2 slot 7 is read, and at() throws
    // std::out_of_range if its list has fewer than eight entries.
    static const Dictionary<int> drinkMachineSlot{{1, 2}, {2, 7}, {3, 7}, {4, 6}};
    const int* slot = drinkMachineSlot.Find(hallIndex);
    if (!slot) return -1;
    return OfHall(hallIndex).at(static_cast<std::size_t>(*slot));
}

std::vector<int> ItemLevels::WithLockedSlots(const DataController& tables, int hallIndex, int levelId) const {
    std::vector<int> levels = OfHall(hallIndex);
    const std::vector<int>& unlocked = tables.GetHallItemUnlockSeqArr(hallIndex, levelId);
    // Only the returned copy changes, not the store: levels {2, 1, 3} with unlock flags {1, 0, 1}
    // give {2, 0, 3}. The flag row needs an entry for each slot, else at() throws.
    for (std::size_t slot = 0; slot < levels.size(); ++slot)
        if (unlocked.at(slot) == 0) levels[slot] = 0;
    return levels;
}

bool ItemLevels::AnyBelowTop(int hallIndex) const {
    const std::vector<int> levels = OfHall(hallIndex);
    return std::any_of(levels.begin(), levels.end(), [](int level) { return level < kTopLevel; });
}
