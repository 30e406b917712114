/*
 * Checks the player's rules for stars, level unlocking, item levels and kitchen lookups against
 * the shipped tables and the stored text. A level key joins restaurant and level, as in 101 or
 * 440, and a level index adds two digits, as in 10101. In the star map -1 means locked, 0 open and
 * 1 to 3 won. A win passes through SetLevelIndex, FindNextLevel and ControlLevelUnlock, and the
 * tests of winning look at the map, the frontier and the star total after all three.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "support/LogCapture.h"

namespace {

// No win in these cases leads to this value, so finding it afterwards shows that the frontier was
// not written.
constexpr int kUnchangedFrontier = 55555;

class LevelRules : public progress_test::PlayerFixture {
protected:
    // CurrentHall is static and outlives the fixture; several tests move it, so it goes back to 1
    // for the next one.
    void TearDown() override { GlobalData::CurrentHall = 1; }

    // The 120 levels with `open` at openStars and the other levels won in level order, three stars
    // each, until the stars add up to total; the levels left are locked.
    Dictionary<int> StarMap(int total, int open, int openStars = 0) {
        Dictionary<int> stars;
        // The open level's own stars are part of the total. For total 29 with 115 open at 0,
        // levels 101 to 109 get 3 stars each, 110 gets the remaining 2, and the rest apart from
        // 115 are locked.
        int left = total - openStars;
        for (int key : player_->BuildLevelCellKeyArr()) {
            if (key == open) {
                stars.Add(key, openStars);
                continue;
            }
            const int won = std::min(left, 3);
            left -= won;
            // Once no stars are left the level is stored as -1, because 0 would make it open.
            stars.Add(key, won > 0 ? won : -1);
        }
        return stars;
    }

    // What the win dialog does when sub-level `star` of the level is won.
    void Win(int key, int star) {
        // The star is stored first, so that the steps after it can count it: 29 stars and this one
        // make the 30 that open 201.
        player_->SetLevelIndex(key, star);
        player_->FindNextLevel(key, star);
        player_->ControlLevelUnlock();
    }

    std::vector<int> Levels(int restaurant, int level) {
        return std::vector<int>(static_cast<std::size_t>(player_->dataCtrl->GetCutHallItemLvArrLength(restaurant)), level);
    }
};

TEST_F(LevelRules, FirstReadOfTheStarsStoresLevel101OpenAndEveryOtherLocked) {
    EXPECT_FALSE(Store().HasKey("level_cell_info"));
    const Dictionary<int> stars = player_->LevelCellInfoDict();

    ASSERT_EQ(stars.Count(), 120u);
    std::vector<int> keys;
    for (const auto& [key, value] : stars) {
        keys.push_back(key);
        EXPECT_EQ(value, key == 101 ? 0 : -1) << key;
    }
    EXPECT_EQ(keys, player_->BuildLevelCellKeyArr());
    EXPECT_THAT(Store().GetString("level_cell_info"),
                testing::StartsWith(R"([{"dict_key":101,"dict_value":0},{"dict_key":102,"dict_value":-1},)"));
    // The -1 of a locked level is not counted; a plain sum would give -119.
    EXPECT_EQ(player_->GetCutOwnStarNum(), 0);
}

TEST_F(LevelRules, WinsOpenTheNextLevelAndStarTotalsOpenTheNextRestaurant) {
    struct Case {
        const char* what;
        int total;  // stars before the win, the won level's included
        int key;
        int star;
        std::vector<std::pair<int, int>> stars;  // key and stars afterwards
        std::vector<int> absent;                 // keys of no level that must not be stored
        int frontier;
    };
    // Restaurants 2, 3 and 4 open on the win that brings the total to exactly 30, 60 and 120;
    // going from 30 to 31 leaves a locked 201 locked. The next level opens on the first star, so
    // the second star of 101 does not open 102.
    const std::vector<Case> cases{
        {"first win of 101", 0, 101, 1, {{101, 1}, {102, 0}}, {}, 10101},
        {"second star of 101", 1, 101, 2, {{101, 2}, {102, -1}}, {}, kUnchangedFrontier},
        {"total 29 to 30", 29, 115, 1, {{115, 1}, {116, 0}, {201, 0}}, {}, 11501},
        {"total 30 to 31", 30, 111, 1, {{111, 1}, {112, 0}, {201, -1}}, {}, 11101},
        {"total 59 to 60", 59, 210, 1, {{210, 1}, {211, 0}, {301, 0}}, {}, 21001},
        {"total 119 to 120", 119, 305, 1, {{305, 1}, {306, 0}, {401, 0}}, {}, 30501},
        {"120 won at 25 stars", 24, 120, 1, {{120, 1}, {201, -1}}, {121}, kUnchangedFrontier},
        {"120 won at 30 stars", 29, 120, 1, {{120, 1}, {121, 0}, {201, 0}}, {}, 12001},
        {"220 won short of 60", 50, 220, 1, {{220, 1}, {301, -1}}, {221}, kUnchangedFrontier},
        {"340 won at 120 stars", 119, 340, 1, {{340, 1}, {341, 0}, {401, 0}}, {}, 34001},
        {"440, the last level", 200, 440, 1, {{440, 1}}, {441, 541}, 44001},
        {"third star of 440", 202, 440, 3, {{440, 3}}, {441}, kUnchangedFrontier},
    };
    for (const Case& c : cases) {
        // The level starts one star below the one about to be won, so each win adds exactly one
        // star to the total.
        player_->LevelCellInfoDict(StarMap(c.total, c.key, c.star - 1));
        player_->MaxUnlockLevelIndex(kUnchangedFrontier);

        Win(c.key, c.star);

        const Dictionary<int> stars = player_->LevelCellInfoDict();
        for (auto [key, value] : c.stars) EXPECT_EQ(stars.At(key), value) << c.what << ": level " << key;
        for (int key : c.absent) EXPECT_FALSE(stars.ContainsKey(key)) << c.what << ": key " << key;
        EXPECT_EQ(player_->MaxUnlockLevelIndex(), c.frontier) << c.what;
        EXPECT_EQ(player_->GetCutOwnStarNum(), c.total + 1) << c.what;
    }
}

TEST_F(LevelRules, SetLevelIndexKeepsPlacesAndTakesMoreThanThreeStarsOnlyForNewKeys) {
    // The stored text has spaces and the text afterwards has none: the map is written again even
    // though the 4 was not taken.
    Store().SetString("level_cell_info", R"([ {"dict_key": 105, "dict_value": 1}, {"dict_key": 106, "dict_value": 3} ])");
    player_->SetLevelIndex(105, 4);
    EXPECT_EQ(Store().GetString("level_cell_info"), R"([{"dict_key":105,"dict_value":1},{"dict_key":106,"dict_value":3}])");

    // A new key goes to the end with its value unchanged, while a known key keeps its place and
    // accepts the lower -1.
    player_->SetLevelIndex(999, 4);
    player_->SetLevelIndex(105, -1);
    EXPECT_EQ(Store().GetString("level_cell_info"),
              R"([{"dict_key":105,"dict_value":-1},{"dict_key":106,"dict_value":3},{"dict_key":999,"dict_value":4}])");
}

TEST_F(LevelRules, StarTotalReadsTheStoreWhenTheStarsWereNotReadYet) {
    Store().SetString("level_cell_info",
                      R"([{"dict_key":101,"dict_value":3},{"dict_key":102,"dict_value":2},{"dict_key":103,"dict_value":-1}])");
    EXPECT_EQ(player_->GetCutOwnStarNum(), 5);
}

TEST_F(LevelRules, LevelNumbering) {
    EXPECT_EQ(player_->GetLevelIndexByLevelKey(340), 34001);
    EXPECT_EQ(player_->GetLevelIndexByLevelKey(101), 10101);
    // The last two digits are dropped, so 30702 belongs to level key 307.
    GlobalData::CurrentLevel = 30702;
    EXPECT_EQ(player_->GetCutLevelKey(), 307);
    GlobalData::CurrentLevel = 0;
    EXPECT_THROW(player_->GetCutLevelKey(), std::logic_error);

    const std::vector<int> keys = player_->BuildLevelCellKeyArr();
    ASSERT_EQ(keys.size(), 120u);
    EXPECT_EQ(player_->LevelIndexDict().Count(), 120u);
    // Restaurants 1 and 2 have 20 levels each, 3 and 4 have 40 each, so 301 is at 41 and 401 at
    // 81. Positions start at 1, hence the minus one for the vector.
    for (auto [key, position] : {std::pair{101, 1}, {120, 20}, {201, 21}, {220, 40}, {301, 41}, {401, 81}, {440, 120}}) {
        EXPECT_EQ(player_->LevelIndexDict().At(key), position) << key;
        EXPECT_EQ(keys[static_cast<std::size_t>(position - 1)], key);
    }
    EXPECT_FALSE(player_->LevelIndexDict().ContainsKey(121));
}

TEST_F(LevelRules, ItemLevelsStartAtOneAndAStoredValueIsKept) {
    const Dictionary<std::vector<int>> levels = player_->HallItemLevelDict();
    ASSERT_EQ(levels.Count(), 4u);
    for (int restaurant = 1; restaurant <= 4; ++restaurant)
        EXPECT_EQ(levels.At(restaurant), Levels(restaurant, 1)) << restaurant;

    player_->ChangeCutHallItemLevel(3, Levels(3, 2));
    // Initialising again must not put the stored levels of restaurant 3 back to 1.
    player_->InitHallItemLcDict();
    EXPECT_EQ(player_->GetCutHallItemLevelArr(3), Levels(3, 2));
    EXPECT_EQ(player_->GetCutHallItemLevelArr(2), Levels(2, 1));
    GlobalData::CurrentHall = 3;
    EXPECT_EQ(player_->GetCutHallItemLevelArr(), Levels(3, 2));
}

TEST_F(LevelRules, ShopSeesLockedSlotsAsZeroAndKnowsWhatCanStillBeUpgraded) {
    // 3 is the full level. A single slot at 2 is enough for something to be left to upgrade.
    player_->ChangeCutHallItemLevel(2, Levels(2, 3));
    EXPECT_FALSE(player_->CutShopExistNoFullLevel(2));
    std::vector<int> oneLower = Levels(2, 3);
    oneLower.back() = 2;
    player_->ChangeCutHallItemLevel(2, oneLower);
    EXPECT_TRUE(player_->CutShopExistNoFullLevel(2));

    const std::vector<int>& unlocked = player_->dataCtrl->GetHallItemUnlockSeqArr(2, 20101);
    const std::vector<int> shown = player_->CheckUnlockArr(2, 20101);
    ASSERT_EQ(shown.size(), oneLower.size());
    // Without a locked slot the loop below would not test the zeros at all.
    ASSERT_TRUE(std::count(unlocked.begin(), unlocked.end(), 0) > 0) << "the first level of 2 should lock some items";
    for (std::size_t slot = 0; slot < shown.size(); ++slot)
        EXPECT_EQ(shown[slot], unlocked[slot] == 0 ? 0 : oneLower[slot]) << slot;
    EXPECT_EQ(player_->GetCutHallItemLevelArr(2), oneLower) << "the stored levels stay as they are";
}

TEST_F(LevelRules, FoodPriceAddsEachSlotsValueAtItsOwnLevel) {
    // Slot 0 is at level 2, slot 5 at level 3 and the others at 1. Food 3 adds slots 0, 5 and 8,
    // and each value must come from the row of that slot's own level; food 5 uses slot 1 alone.
    player_->ChangeCutHallItemLevel(1, {2, 1, 1, 1, 1, 3, 1, 1, 1});
    const auto cell = [this](int level, std::size_t slot) { return player_->dataCtrl->GetCutItemLvSellPrice(1, level)[slot]; };
    EXPECT_EQ(player_->CalcStateSellValue(3), cell(2, 0) + cell(3, 5) + cell(1, 8));
    EXPECT_EQ(player_->CalcStateSellValue(5), cell(1, 1));
}

TEST_F(LevelRules, ItemCellsOutsideTheRowLogAnErrorAndGiveZero) {
    const std::vector<int>& row = player_->dataCtrl->GetCutItemLvSellPrice(1, 1);
    testing_support::LogCapture log;
    EXPECT_EQ(player_->GetCutItemCdTime(2, 0), row[0]);
    EXPECT_EQ(player_->GetCutItemCdTime(2, 40), 0);
    EXPECT_EQ(player_->GetCutItemCdTime(2, -1), 0);
    // One entry for each index outside the row, above and below; the valid lookup before them logs
    // nothing.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "售价和CD表中没有这个物品:40 -- 数组的长度:" + std::to_string(row.size()));
    EXPECT_EQ(log.Entries()[1].message, "售价和CD表中没有这个物品:-1 -- 数组的长度:" + std::to_string(row.size()));
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

TEST_F(LevelRules, DrinkMachineLevelReadsEachRestaurantsOwnSlot) {
    for (auto [restaurant, slot] : {std::pair{1, 2}, {2, 7}, {3, 7}, {4, 6}}) {
        // The other slots stay at 1, so a 3 can only come from the slot listed for this
        // restaurant.
        std::vector<int> levels = Levels(restaurant, 1);
        levels[static_cast<std::size_t>(slot)] = 3;
        player_->ChangeCutHallItemLevel(restaurant, levels);
        GlobalData::CurrentHall = restaurant;
        EXPECT_EQ(player_->GetCurHallJuiceMachineLv(), 3) << restaurant;
    }
    GlobalData::CurrentHall = 5;
    EXPECT_EQ(player_->GetCurHallJuiceMachineLv(), -1);
}

TEST_F(LevelRules, KitchenLookupsOfTheCurrentRestaurant) {
    GlobalData::CurrentHall = 3;
    EXPECT_EQ(player_->GetCutFoodStateIndex(2), (std::array<int, 2>{0, 5}));
    EXPECT_THROW(player_->GetCutFoodStateIndex(4), std::out_of_range);
    GlobalData::CurrentHall = 2;
    EXPECT_EQ(player_->OrderSpawnObj(1), "Food/Hall2/Noodles");
    // Besides returning the path, OrderSpawnObj leaves the food's form in this field, for
    // restaurant 2 as well.
    EXPECT_EQ(GlobalData::hallOneFinishedFoodForm, GlobalData::ResStateFoodForm.At(1));
}

TEST_F(LevelRules, FoodMayLeaveTheGriddleOnlyWhereAPlaceIsFree) {
    // Bare boards without stations: only the step of showing that registers them runs.
    auto* plates = engine::SceneObject::Create("HallOneBoard")->AddComponent<HallOneBoard>();
    // The qualified call runs the base step itself and skips the board's own override.
    plates->VUI::SingleUiBehaviour<HallOneBoard>::OnUIShow({});
    EXPECT_FALSE(player_->CanSwitch(1, 1));
    // The board's list holds free places: the answer is false while it is empty, true once place 4
    // is in it, and false again when that is taken out.
    plates->AddPlateIndex(4);
    EXPECT_TRUE(player_->CanSwitch(1, 2));
    plates->RemovePlateIndex(4);
    EXPECT_FALSE(player_->CanSwitch(1, 1));

    auto* trays = engine::SceneObject::Create("HallTwoBoard")->AddComponent<HallTwoBoard>();
    trays->HallBoardOf<HallTwoBoard>::OnUIShow({});
    // Trays are kept by kind. The free one of kind 1 does not help kind 2, and asking for kind 3
    // throws.
    trays->InsertTrayIndex(1, 7);
    EXPECT_TRUE(player_->CanSwitch(2, 1));
    EXPECT_FALSE(player_->CanSwitch(2, 2));
    EXPECT_THROW(player_->CanSwitch(2, 3), std::out_of_range);
    EXPECT_THROW(player_->CanSwitch(3, 1), engine::NullHandleError) << "no board of restaurant 3 is shown";
    // A number that is no restaurant gives false, whereas restaurant 3 throws because its board is
    // not shown.
    EXPECT_FALSE(player_->CanSwitch(5, 1));
    // The shared handle points to the board shown last.
    EXPECT_EQ(HallBoardBase::Ins().Get(), trays);
}

}  // namespace
