/*
 * Stores the star values of all levels as one JSON text and opens levels as stars come in. A
 * change to one level reads the whole map, alters it and writes it back; reading and writing both
 * renew the cached copy that the star total is summed from. Opening a level means giving its key
 * the value 0, and a key is the restaurant times 100 plus the level's place.
 */
#include "progress/StarMap.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/io/PrefStore.h"
#include "progress/ExtensionMethods.h"
#include "progress/LevelNumbering.h"

namespace {

constexpr std::string_view kLevelCellInfo = "level_cell_info";
constexpr int kMaxStars = 3;
constexpr int kFirstLevel = 101;

}  // namespace

Dictionary<int> StarMap::Get() {
    engine::io::PrefStore& store = engine::io::PrefStore::Current();
    if (store.HasKey(kLevelCellInfo)) {
        levelCellInfoDict = ExtensionMethods::FromJson_Int_Int(store.GetString(kLevelCellInfo));
        return *levelCellInfoDict;
    }
    Dictionary<int> stars;
    for (int key : LevelNumbering::Keys()) stars.Add(key, key == kFirstLevel ? 0 : -1);
    Set(stars);
    return stars;
}

void StarMap::Set(Dictionary<int> stars) {
    // The text is built before the map is moved into the cache, which leaves the parameter
    // unusable.
    engine::io::PrefStore::Current().SetString(kLevelCellInfo, ExtensionMethods::ToJson_Int_Int(stars)->ToString());
    levelCellInfoDict = std::move(stars);
}

void StarMap::SetLevel(int key, int newValue) {
    Dictionary<int> stars = Get();
    if (!stars.ContainsKey(key)) stars.Add(key, newValue);
    else if (newValue <= kMaxStars) stars.Set(key, newValue);
    Set(std::move(stars));
}

int StarMap::OwnStars() {
    if (!levelCellInfoDict) Get();
    std::int64_t total = 0;
    // Locked levels hold -1 and must not lower the total.
    for (const auto& [key, stars] : *levelCellInfoDict) total += std::max(stars, 0);
    return static_cast<int>(total);
}

void StarMap::OpenRestaurantAtItsTotal() {
    const int total = OwnStars();
    // Only an exact match opens a restaurant: a total of 30 opens level 201, while 31 opens
    // nothing.
    for (const auto& [restaurant, stars] : hallUnlockNum)
        if (restaurant > 1 && total == stars) return SetLevel(restaurant * 100 + 1, 0);
}

bool StarMap::OpenAfterFirstWin(int levelKey) {
    const int restaurant = levelKey / 100;
    const int* restaurantEnd = LevelNumbering::LastLevelIds().Find(restaurant);
    // Level ids have two more digits than keys, so a last id of 13005 would make key 130 the end
    // of restaurant 1.
    const bool isRestaurantEnd = restaurantEnd && *restaurantEnd / 100 == levelKey;
    const int* starsForNext = isRestaurantEnd ? hallUnlockNum.Find(restaurant + 1) : nullptr;
    if (starsForNext && OwnStars() < *starsForNext) return false;
    // After the last restaurant's last level there is no level to open.
    if (!isRestaurantEnd || starsForNext) SetLevel(levelKey + 1, 0);
    return true;
}
