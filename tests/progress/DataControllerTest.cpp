/*
 * Checks how DataController turns configuration text into records and answers lookups, on the
 * small EdgeTables. The fixture sets the texts and calls ReadTable before each test, so a test
 * works on tables already read and at most moves the current level or the unlock frontier. A
 * lookup that finds no row either falls back to another row or a default, in some cases with a log
 * entry, or throws ConfigTableError; the last test goes through the messages of the throwing ones.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EdgeTables.h"
#include "TablesFixture.h"
#include "progress/ConfigTableError.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the iteration order and does not sort, because the row-order checks compare exactly that
// order.
std::vector<int> Keys(const auto& dict) {
    std::vector<int> keys;
    for (const auto& [key, value] : dict) keys.push_back(key);
    return keys;
}

class DataControllerTest : public progress_test::TablesFixture {
protected:
    DataControllerTest() {
        // The texts must be set before ReadTable parses them. Reading has to log nothing, so later
        // tests can count the entries of log_ from zero.
        progress_test::EdgeTables().SetOn(*tables_);
        tables_->ReadTable();
        EXPECT_THAT(log_.Entries(), IsEmpty());
    }

    testing_support::LogCapture log_;
};

TEST_F(DataControllerTest, ReadingRegistersTheComponentAndKeepsRowOrder) {
    EXPECT_EQ(DataController::Ins().Get(), tables_);
    // 10201 stands before 10101 in the text; a map sorted by key would fail here.
    EXPECT_THAT(Keys(tables_->LevelOutSidesMap()), ElementsAre(10201, 10101, 10301));
    EXPECT_THAT(Keys(tables_->ItemUnlockSeqDict().At(1)), ElementsAre(10101, 10401, 10801));
    EXPECT_THAT(Keys(tables_->ItemUnlockSeqDict()), ElementsAre(1, 2, 3, 4));

    // Read from the row 10201, 2, 1, 1, 5, 0, 8, 3, 1: key, two indices, goal type, three goals,
    // diamonds, patience.
    const LevelOutSide& level = tables_->LevelOutSidesMap().At(10201);
    EXPECT_EQ(level.levelMainIndex, 2);
    EXPECT_EQ(level.levelSecondIndex, 1);
    EXPECT_EQ(level.secondGoalType, 1);
    EXPECT_THAT(level.firstGoal, ElementsAre(5, 0, 8));
    EXPECT_EQ(level.diamondReward, 3);
    EXPECT_EQ(level.openPatience, 1);
}

// The combo row of restaurant 2 ends with an extra 99 and the record of 10101 with an extra 77;
// neither may reach a field.
TEST_F(DataControllerTest, CellsAfterTheLayoutAreIgnored) {
    EXPECT_THAT(tables_->GetComboRewardArr(2), ElementsAre(8, 12, 16));
    EXPECT_EQ(tables_->LevelOutSidesMap().At(10101).openPatience, 0);
}

TEST_F(DataControllerTest, OrderRowsAreReadFromBothEnds) {
    // Three cells are taken from the front and four from the back (order, role, interval, load
    // type); the dishes are what lies between. Seven cells leave no dishes, while the ten cells of
    // 10201 leave 3, 4 and 5.
    const RandomLevel& shortRow = tables_->randomLevelMap().At(10101);
    EXPECT_EQ(shortRow.levelIndex, 10101);
    EXPECT_EQ(shortRow.levelTime, 0);
    EXPECT_EQ(shortRow.personNum, 5);
    EXPECT_THAT(shortRow.dishes, IsEmpty());
    const ConstantLevel& fixed = tables_->constantLevelMap().At(10101);
    EXPECT_EQ(fixed.levelIndex, 10101);
    EXPECT_EQ(fixed.OrderIndex, "1,5|0");
    EXPECT_EQ(fixed.RoleIndex, "role");
    EXPECT_EQ(fixed.TimeInterval, "interval");
    EXPECT_EQ(tables_->levelLoadTypeMap().At(10101), 0);

    const RandomLevel& longRow = tables_->randomLevelMap().At(10201);
    EXPECT_EQ(longRow.levelTime, 90);
    EXPECT_THAT(longRow.dishes, ElementsAre(3, 4, 5));
    EXPECT_EQ(tables_->constantLevelMap().At(10201).OrderIndex, "");
    EXPECT_EQ(tables_->levelLoadTypeMap().At(10201), 1);
}

TEST_F(DataControllerTest, LevelLookupsFallBack) {
    EXPECT_EQ(tables_->GetLvDiamindNum(10201), 3);
    // No record holds 4 diamonds (they hold 3, 2 and 5), so this is a default and not a row's
    // value. The record lookup below falls back to 10101 by key, although that is the second row.
    EXPECT_EQ(tables_->GetLvDiamindNum(19901), 4);
    EXPECT_EQ(&tables_->GetCutLevelOutSide(10301), &tables_->LevelOutSidesMap().At(10301));
    EXPECT_EQ(&tables_->GetCutLevelOutSide(19901), &tables_->LevelOutSidesMap().At(10101));
    EXPECT_THAT(tables_->GetComboRewardArr(7), ElementsAre(5, 8, 12));

    // Without a record for the current level, the table's first record, which is not 10101's.
    EXPECT_EQ(&tables_->GetCutLevelOutSideInfo(), &tables_->LevelOutSidesMap().At(10201));
    GlobalData::CurrentLevel = 10301;
    EXPECT_EQ(&tables_->GetCutLevelOutSideInfo(), &tables_->LevelOutSidesMap().At(10301));
}

// The result is a goal's position and its value. For 5, 0, 8 that is position 2 with value 8; a
// search from the front would give 0 and 5. With no goal the position is 0 as well, so only the
// value tells that case from a goal in first place.
TEST_F(DataControllerTest, MainGoalIsTheLastNonZeroEntry) {
    EXPECT_THAT(tables_->GetCutLvMainGoalNum(10201), ElementsAre(2, 8));  // goals 5, 0, 8
    EXPECT_THAT(tables_->GetCutLvMainGoalNum(10301), ElementsAre(0, 0));  // no goal
    EXPECT_THAT(tables_->GetCutLvMainGoalNum(10101), ElementsAre(0, 25));
    EXPECT_THAT(tables_->GetCutMainAndSecondIndex(10201), ElementsAre(2, 1));
}

// The row is the item level plus one, held between 2 and 3: level 1 reads row 2, level -1 would
// give row 0 and is raised to 2, and level 5 would give row 6 and is lowered to 3.
TEST_F(DataControllerTest, UpgradePriceRowFollowsTheItemLevel) {
    const struct {
        int level;
        int price;  // of item 1: row 2 has 150, row 3 350
    } cases[] = {{-1, 150}, {0, 150}, {1, 150}, {2, 350}, {3, 350}, {5, 350}};
    for (const auto& c : cases) EXPECT_EQ(tables_->GetNextLvPrice(1, c.level, 1), c.price) << "level " << c.level;
}

// Only the low side is clamped. A level past the last picture row throws, as the "sprite row" case
// of the last test shows.
TEST_F(DataControllerTest, SpriteRowIsAtLeastOne) {
    for (int level : {-1, 0, 1}) EXPECT_EQ(tables_->CutLevelSpriteName(1, level, 1), "drink_1") << "level " << level;
    EXPECT_EQ(tables_->CutLevelSpriteName(1, 2, 0), "cake_2");
}

// Up to and including the frontier, a level's own number does not choose the row: 10101 has a row
// 1, 0, 0 of its own, yet gets 1, 1, 0 from 10401, the key nearest to the frontier 10501. The log
// entry tells the two ways apart, since 10601 and 10501 give equal flags.
TEST_F(DataControllerTest, PlayingUsesTheFrontiersRowUpToTheFrontier) {
    globalData_->MaxUnlockLevelIndex(10501);
    const struct {
        int level;
        std::vector<int> flags;
        const char* log;  // nothing beyond the frontier
    } cases[] = {
        {10901, {1, 1, 1}, nullptr},          // greatest key at or below: 10801
        {10601, {1, 1, 0}, nullptr},          // 10401
        {10201, {1, 1, 0}, "CloseKey:10401"},  // 10401 is 100 from the frontier, 10801 300
        {10501, {1, 1, 0}, "CloseKey:10401"},
        {10101, {1, 1, 0}, "CloseKey:10401"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the entry count belongs to one lookup.
        testing_support::LogCapture log;
        EXPECT_EQ(tables_->GetCutUnlockObjSeqArr(1, c.level), c.flags) << "level " << c.level;
        if (c.log) {
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
            EXPECT_EQ(log.Entries()[0].message, c.log);
        } else {
            EXPECT_THAT(log.Entries(), IsEmpty()) << "level " << c.level;
        }
    }
}

TEST_F(DataControllerTest, PlayingBelowEveryKeyUsesTheFirstRow) {
    // The level lies beyond the frontier but below 10101, so there is no key at or below it to
    // choose.
    globalData_->MaxUnlockLevelIndex(10001);
    EXPECT_THAT(tables_->GetCutUnlockObjSeqArr(1, 10002), ElementsAre(1, 0, 0));
}

// The nearest row counts only between the first and last key. 11001 is closest to 10801 and still
// gets the first row; on a tie the earlier key wins.
TEST_F(DataControllerTest, ShopUsesTheNearestRowWithinTheKeys) {
    const struct {
        int level;
        std::vector<int> flags;
    } cases[] = {
        {10801, {1, 1, 1}},  // a key
        {10601, {1, 1, 0}},  // 200 from 10401 and from 10801: the earlier row
        {10701, {1, 1, 1}},  // nearer 10801
        {10001, {1, 0, 0}},  // below the first key: the first row
        {11001, {1, 0, 0}},  // above the last key: the first row too
    };
    for (const auto& c : cases) EXPECT_EQ(tables_->GetHallItemUnlockSeqArr(1, c.level), c.flags) << "level " << c.level;
    EXPECT_THAT(tables_->GetHallUnlockSeq(1), ElementsAre(1, 0, 0));
}

// The length leaves out the key: 10101, 1, 0, 0 counts as 3 slots.
TEST_F(DataControllerTest, ItemSlotCountIsTheFirstUnlockRowsLength) {
    EXPECT_EQ(tables_->GetCutHallItemLvArrLength(1), 3);
    EXPECT_EQ(tables_->GetCutHallItemLvArrLength(2), 2);
}

TEST_F(DataControllerTest, ValueRowsFallBackToRowOneWithAnError) {
    EXPECT_THAT(tables_->GetCutItemLvSellPrice(1, 4), ElementsAre(3, 2));
    EXPECT_THAT(log_.Entries(), IsEmpty());

    // Restaurant 1 has value rows 1 to 4, so level 9 gives row 1, which is 8 and 5. An unknown
    // restaurant has no row 1 to fall back to and gives an empty list. Both log an error, and log_
    // keeps counting across them.
    EXPECT_THAT(tables_->GetCutItemLvSellPrice(1, 9), ElementsAre(8, 5));
    ASSERT_EQ(log_.Entries().size(), 1u);
    EXPECT_EQ(log_.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log_.Entries()[0].message, "物品当前等级有误:9");

    EXPECT_THAT(tables_->GetCutItemLvSellPrice(5, 1), IsEmpty());
    ASSERT_EQ(log_.Entries().size(), 2u);
    EXPECT_EQ(log_.Entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log_.Entries()[1].message, "未取到當前餐厅: 5 当前物品的售价");
}

TEST_F(DataControllerTest, ContentRowsPairByPosition) {
    // Main row and content row are matched by their place in the table, not by id: type 4 is the
    // second achievement and takes the second content row, id 99. Targets and rewards alternate in
    // the main row, so 50, 5, 300, 10, 1000, 20 splits into 50, 300, 1000 and 5, 10, 20.
    const UI::AchievementData& guests = tables_->GetAchievementData(AchievementType::ServingGuests);
    EXPECT_EQ(guests.Type, AchievementType::ServingGuests);
    EXPECT_THAT(guests.Target, ElementsAre(50, 300, 1000));
    EXPECT_THAT(guests.reward, ElementsAre(5, 10, 20));
    EXPECT_THAT(guests.Content, ElementsAre("Guests served", "Serving0guests"));  // content id 99

    const UI::DailyTaskData& coins = tables_->GetDailyTaskData(4);  // content id 1
    EXPECT_EQ(coins.Type, DailyTaskType::FullPocket);
    EXPECT_THAT(coins.Target, ElementsAre(200, 500, 1000));
    EXPECT_EQ(coins.reward, 10);
    EXPECT_THAT(coins.Content, ElementsAre("Earn coins", "Getgoldcoins"));
    EXPECT_THAT(coins.Name, ElementsAre("Full pocket", "Full_pocket"));
    // Day 7 is the third row, so the reward is found by day and not by position.
    EXPECT_EQ(tables_->GetDailyReward(7), 50);
}

// An unknown restaurant is reported with the whole range of sheets, a missing row or item with the
// one sheet searched. The price cases ask for level 1 and name row 2, because the price row is one
// above the level.
TEST_F(DataControllerTest, RowsMissingWithoutFallbackAreConfigurationErrors) {
    const struct {
        const char* lookup;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"main and second index", [&] { tables_->GetCutMainAndSecondIndex(19901); },
         "No level id 19901 in levelOrderConfig/levelOutSide"},
        {"main goal", [&] { tables_->GetCutLvMainGoalNum(19901); }, "No level id 19901 in levelOrderConfig/levelOutSide"},
        {"order plan", [&] { tables_->randomLevelMap().At(19901); },
         "No level id 19901 in levelOrderConfig/restaurant_1 to restaurant_4"},
        {"sign-in day", [&] { tables_->GetDailyReward(3); }, "No day 3 in DailySignRewardConfig/Daily"},
        {"price restaurant", [&] { tables_->GetNextLvPrice(7, 1, 0); },
         "No restaurant 7 in ItemLvPriceValueImgConfig/PriceShow_1 to PriceShow_4"},
        {"price row", [&] { tables_->GetNextLvPrice(2, 1, 0); }, "No row 2 in ItemLvPriceValueImgConfig/PriceShow_2"},
        {"price item", [&] { tables_->GetNextLvPrice(1, 1, 2); },
         "No item 2 in row 2 of ItemLvPriceValueImgConfig/PriceShow_1"},
        {"sprite row", [&] { tables_->CutLevelSpriteName(1, 3, 0); },
         "No item level 3 in ItemLvPriceValueImgConfig/PictureShow_1"},
        {"sprite item", [&] { tables_->CutLevelSpriteName(1, 1, -1); },
         "No item -1 in row 1 of ItemLvPriceValueImgConfig/PictureShow_1"},
        {"playing unlock", [&] { tables_->GetCutUnlockObjSeqArr(0, 10101); },
         "No restaurant 0 in levelUnlockConfig/restaurant_1 to restaurant_4"},
        {"shop unlock", [&] { tables_->GetHallItemUnlockSeqArr(5, 10101); },
         "No restaurant 5 in levelUnlockConfig/restaurant_1 to restaurant_4"},
        {"slot count of an empty table", [&] { tables_->GetCutHallItemLvArrLength(3); },
         "No level id in levelUnlockConfig/restaurant_3"},
        {"achievement", [&] { tables_->GetAchievementData(AchievementType::GetFiveCombos); },
         "No achievement type 3 in AchievementConfig/Achievement"},
        {"daily task", [&] { tables_->GetDailyTaskData(1); }, "No task type 1 in AchievementConfig/DailyTask"},
    };
    for (const auto& c : cases) {
        // Caught by hand because the text of what() is compared; an exception of another type
        // leaves the loop and fails the test.
        try {
            c.call();
            ADD_FAILURE() << c.lookup << " did not throw";
        } catch (const ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.lookup;
        }
    }
}

}  // namespace
