/*
 * Derives level keys and ids from one table of level counts, converting between them through their
 * decimal text. Keys sets the order of the levels, and the constructor numbers them in that order,
 * so a changed count shifts the positions of all later restaurants.
 */
#include "progress/LevelNumbering.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/FastIntToString.h"

namespace {

constexpr std::array<int, 4> kLevelsPerRestaurant{20, 20, 40, 40};

int ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "12x" stops before the x and is
    // rejected, as is an overflow.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is no level number");
    return value;
}

}  // namespace

LevelNumbering::LevelNumbering() {
    int position = 0;
    // Positions run on across restaurants: key 120 gets 20 and key 201 gets 21.
    for (int key : Keys()) levelIndexDict.Add(key, ++position);
}

int LevelNumbering::RestaurantCount() { return static_cast<int>(kLevelsPerRestaurant.size()); }

int LevelNumbering::KeyOf(int levelId) {
    const std::string text = FastIntToString::ToStringFast(levelId);
    if (text.size() < 3) throw std::logic_error("The current level " + text + " is no level id");
    // Id 10203 becomes "102" and so key 102; the sub-level digits are dropped.
    return ParseInt(std::string_view(text).substr(0, 3));
}

int LevelNumbering::FirstIdOf(int key) { return ParseInt(FastIntToString::ToStringFast(key) + "01"); }

std::vector<int> LevelNumbering::Keys() {
    std::vector<int> keys;
    for (std::size_t restaurant = 0; restaurant < kLevelsPerRestaurant.size(); ++restaurant)
        for (int level = 1; level <= kLevelsPerRestaurant[restaurant]; ++level)
            keys.push_back(static_cast<int>(restaurant + 1) * 100 + level);
    return keys;
}

const Dictionary<int>& LevelNumbering::LastLevelIds() {
    static const Dictionary<int> ids = [] {
        Dictionary<int> last;
        for (std::size_t restaurant = 0; restaurant < kLevelsPerRestaurant.size(); ++restaurant) {
            const int number = static_cast<int>(restaurant) + 1;
            // Restaurant 3 gives 3 * 100 + 40 = 340, hence id 34001.
            last.Add(number, FirstIdOf(number * 100 + kLevelsPerRestaurant[restaurant]));
        }
        return last;
    }();
    return ids;
}
