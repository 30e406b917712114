#pragma once

#include <stdexcept>
#include <string>

#include "TablesFixture.h"

namespace progress_test {

// Small tables that hold the readers' edge cases: a first "levelOutSide" record other than 10101,
// goal rows with several and with no non-zero entries, order rows of 7 and 10 cells, unlock rows
// keyed 10101, 10401 and 10801, price rows 2 and 3, picture rows 1 and 2, value rows 1 to 4, content
// rows whose ids differ from their main rows, and cells after the last one a layout names.
struct EdgeTables {
    std::string order = R"({
  "combo_reward": {"Columes": ["restaurant", "combo3", "combo4", "combo5"],
                   "Values": [[1, 5, 8, 12], [2, 8, 12, 16, 99]]},
  "levelOutSide": {"Columes": ["levelIndex", "main", "second", "side", "coins", "dishes", "mood", "diamonds", "patience"],
                   "Values": [[10201, 2, 1, 1, 5, 0, 8, 3, 1],
                              [10101, 1, 1, 0, 25, 0, 0, 2, 0, 77],
                              [10301, 3, 1, 0, 0, 0, 0, 5, 1]]},
  "restaurant_1": {"Values": [[10101, 0, 5, "1,5|0", "role", "interval", 0],
                              [10201, 90, 0, 3, 4, 5, "", "", "", 1]]},
  "restaurant_2": {"Values": []},
  "restaurant_3": {"Values": []},
  "restaurant_4": {"Values": []}
})";
    std::string unlock = R"({
  "restaurant_1": {"Values": [[10101, 1, 0, 0], [10401, 1, 1, 0], [10801, 1, 1, 1]]},
  "restaurant_2": {"Values": [[20101, 1, 1]]},
  "restaurant_3": {"Values": []},
  "restaurant_4": {"Values": []}
})";
    std::string item = R"({
  "PriceShow_1": {"Values": [[2, 100, 150], [3, 250, 350]]},
  "PriceShow_2": {"Values": []}, "PriceShow_3": {"Values": []}, "PriceShow_4": {"Values": []},
  "PictureShow_1": {"Values": [[1, "cake_1", "drink_1"], [2, "cake_2", "drink_2"]]},
  "PictureShow_2": {"Values": []}, "PictureShow_3": {"Values": []}, "PictureShow_4": {"Values": []},
  "NumberContent_1": {"Values": [[1, 8, 5], [2, 10, 6], [3, 12, 7], [4, 3, 2]]},
  "NumberContent_2": {"Values": []}, "NumberContent_3": {"Values": []}, "NumberContent_4": {"Values": []}
})";
    std::string sign = R"({"Daily": {"Values": [[1, 5], [2, 10], [7, 50]]}})";
    std::string achievement = R"({
  "Achievement": {"Values": [[1, 10, 5, 50, 10, 200, 20], [4, 50, 5, 300, 10, 1000, 20]]},
  "AchievementContent": {"Values": [[1, "Three-serve combos", "Get3combos0times"],
                                    [99, "Guests served", "Serving0guests"]]},
  "DailyTask": {"Values": [[4, 200, 500, 1000, 10]]},
  "DailyTaskContent": {"Values": [[1, "Earn coins", "Getgoldcoins", "Full pocket", "Full_pocket"]]}
})";

    void SetOn(DataController& tables) const {
        tables.levelOrderConfig = Text(order);
        tables.levelUnlockConfig = Text(unlock);
        tables.ItemLvPriceValueImgConfig = Text(item);
        tables.DailySignRewardConfig = Text(sign);
        tables.AchievementConfig = Text(achievement);
    }
};

// The text with its one occurrence of `from` replaced, for tables with one fault.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::logic_error("\"" + from + "\" does not occur exactly once");
    return text.replace(at, from.size(), to);
}

}  // namespace progress_test
