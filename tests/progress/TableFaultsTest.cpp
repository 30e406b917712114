/*
 * Feeds DataController one faulty set of tables at a time and checks both what ReadTable logs and
 * what it leaves filled. A test takes an EdgeTables set, spoils one asset, puts the set on tables_
 * and only then calls ReadTable. A LogCapture made before the call collects the error line. The
 * later tests go on to the dictionaries, which show how far the reading came before it stopped.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EdgeTables.h"
#include "TablesFixture.h"
#include "progress/ConfigTableError.h"
#include "support/LogCapture.h"

using progress_test::EdgeTables;
using progress_test::Replaced;
using testing::IsEmpty;

namespace {

constexpr const char* kLogPrefix = "The configuration tables could not be read: ";

class TableFaultsTest : public progress_test::TablesFixture {
protected:
    // Reads the tables and expects one error line with the message.
    void ReadExpectingError(const EdgeTables& assets, const std::string& message) {
        // The assets go in before the capture starts, so the single entry counted below comes from
        // ReadTable.
        assets.SetOn(*tables_);
        testing_support::LogCapture log;
        tables_->ReadTable();
        // The lines below index the first entry, so a wrong count has to stop here. ASSERT_EQ
        // returns from this helper only; the calling test carries on.
        ASSERT_EQ(log.Entries().size(), 1u) << message;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, kLogPrefix + message);
    }
};

TEST_F(TableFaultsTest, EachFaultIsLoggedNamingItsTableAndRow) {
    // Each case turns one piece of an asset's text into another and gives the message expected
    // after kLogPrefix.
    const struct {
        const char* fault;
        // A pointer to member, so that one loop can edit whichever asset the case names.
        std::string EdgeTables::*asset;
        const char* from;
        const char* to;
        // Rows are counted from 0. The row of level 10301 is Values[2], and without its last cell
        // it has 8 of the 9 cells.
        const char* message;
    } cases[] = {
        {"duplicate level id", &EdgeTables::order, "[10301, 3, 1,", "[10101, 3, 1,",
         "The level id 10101 occurs twice in levelOrderConfig/levelOutSide"},
        {"duplicate unlock key", &EdgeTables::unlock, "[10401, 1, 1, 0]", "[10101, 1, 1, 0]",
         "The level id 10101 occurs twice in levelUnlockConfig/restaurant_1"},
        {"short goal row", &EdgeTables::order, "[10301, 3, 1, 0, 0, 0, 0, 5, 1]", "[10301, 3, 1, 0, 0, 0, 0, 5]",
         "levelOrderConfig/levelOutSide Values[2]: the row has 8 of the 9 cells the table reads"},
        {"short order row", &EdgeTables::order, R"([10101, 0, 5, "1,5|0", "role", "interval", 0])",
         R"([10101, 5, "1,5|0", "role", "interval", 0])",
         "levelOrderConfig/restaurant_1 Values[0]: the row has 6 of the 7 cells the table reads"},
        {"short sign-in row", &EdgeTables::sign, "[2, 10]", "[2]",
         "DailySignRewardConfig/Daily Values[1]: the row has 1 of the 2 cells the table reads"},
        {"empty row", &EdgeTables::item, "[[2, 100, 150], [3, 250, 350]]", "[[2, 100, 150], []]",
         "ItemLvPriceValueImgConfig/PriceShow_1 Values[1]: the row has 0 of the 1 cells the table reads"},
        {"short content row", &EdgeTables::achievement, R"([99, "Guests served", "Serving0guests"])",
         R"([99, "Guests served"])",
         "AchievementConfig/AchievementContent Values[1]: the row has 2 of the 3 cells the table reads"},
        {"fewer content rows", &EdgeTables::achievement,
         R"([[1, "Earn coins", "Getgoldcoins", "Full pocket", "Full_pocket"]])", "[]",
         "AchievementConfig/DailyTaskContent has fewer rows (0) than AchievementConfig/DailyTask (1)"},
        {"text for a number", &EdgeTables::order, "[10201, 2, 1, 1,", R"([10201, "2", 1, 1,)",
         R"(levelOrderConfig/levelOutSide Values[0]: Try to do AsInt() on String token! (name=""))"},
        {"number for a text", &EdgeTables::item, R"("cake_2")", "12",
         R"(ItemLvPriceValueImgConfig/PictureShow_1 Values[1]: Try to do AsString() on Number token! (name=""))"},
        {"missing table", &EdgeTables::sign, R"("Daily")", R"("Days")", "DailySignRewardConfig/Daily: the table is missing"},
        {"table without rows", &EdgeTables::unlock, R"("restaurant_3": {"Values": []})", R"("restaurant_3": {})",
         R"(levelUnlockConfig/restaurant_3: Try to do AsArray() on None token! (name="Values"))"},
        {"root not an object", &EdgeTables::sign, R"({"Daily": {"Values": [[1, 5], [2, 10], [7, 50]]}})", "[]",
         "DailySignRewardConfig: the text is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Every case edits its own set, but tables_ is shared by the whole loop. The test
        // therefore also relies on a repeated ReadTable not reporting ids left over from the pass
        // before as duplicates.
        EdgeTables assets;
        // Member access binds tighter than the pointer-to-member operator, so this reads c.asset
        // first and then applies it to assets.
        assets.*c.asset = Replaced(assets.*c.asset, c.from, c.to);
        ReadExpectingError(assets, c.message);
    }
}

TEST_F(TableFaultsTest, MalformedJsonIsLoggedWithItsAsset) {
    EdgeTables assets;
    // The text breaks off where the value should start, so parsing fails before any table can be
    // looked up in it.
    assets.unlock = "{\"restaurant_1\": ";
    assets.SetOn(*tables_);
    testing_support::LogCapture log;
    tables_->ReadTable();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    // Only the start is compared, up to the asset name; the rest of the wording is left open.
    EXPECT_THAT(log.Entries()[0].message, testing::StartsWith(std::string(kLogPrefix) + "levelUnlockConfig: "));
}

TEST_F(TableFaultsTest, TablesReadBeforeAFaultStayFilled) {
    EdgeTables assets;
    // Level 10301 is the third row, so the two rows ahead of it are already stored when its new id
    // 10101 turns out to be taken.
    assets.order = Replaced(assets.order, "[10301, 3, 1,", "[10101, 3, 1,");
    ReadExpectingError(assets, "The level id 10101 occurs twice in levelOrderConfig/levelOutSide");

    EXPECT_EQ(tables_->comboRewardDict().Count(), 2u);
    EXPECT_EQ(tables_->LevelOutSidesMap().Count(), 2u);  // the rows before the duplicate
    // Level 10201 is one of the two rows kept, so its lookup works in spite of the error.
    EXPECT_EQ(tables_->GetLvDiamindNum(10201), 3);
    // What comes after is left unread; its lookups are configuration errors, not crashes.
    EXPECT_TRUE(tables_->randomLevelMap().Empty());
    EXPECT_THROW(tables_->GetDailyReward(1), ConfigTableError);
    EXPECT_THROW(tables_->GetCutUnlockObjSeqArr(1, 10101), ConfigTableError);
    EXPECT_THROW(tables_->GetNextLvPrice(1, 1, 0), ConfigTableError);
}

TEST_F(TableFaultsTest, PerRestaurantTablesAreGatheredOnlyWhenAllFourAreRead) {
    EdgeTables assets;
    // A table with no rows is accepted, as the unedited asset shows, but a row with no cells is
    // not.
    assets.unlock = Replaced(assets.unlock, R"("restaurant_4": {"Values": []})", R"("restaurant_4": {"Values": [[]]})");
    ReadExpectingError(assets, "levelUnlockConfig/restaurant_4 Values[0]: the row has 0 of the 1 cells the table reads");

    // The price tables are complete by the time the unlock tables fail, so all four restaurants
    // are there.
    EXPECT_EQ(tables_->ItemUpgradePriceDict().Count(), 4u);
    // Still empty although the fault is in restaurant_4 alone. Storing each table as it was read
    // could leave a partly filled dictionary here.
    EXPECT_TRUE(tables_->ItemUnlockSeqDict().Empty());
    EXPECT_TRUE(tables_->ItemImgShowDict().Empty());
}

TEST_F(TableFaultsTest, AMissingAssetStopsTheReadingBeforeAnyTable) {
    EdgeTables().SetOn(*tables_);
    // This has to follow SetOn, which would otherwise put the asset back.
    tables_->AchievementConfig = nullptr;
    testing_support::LogCapture log;
    tables_->ReadTable();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, std::string(kLogPrefix) + "The table asset AchievementConfig is missing");
    // A fault inside levelOrderConfig still leaves this dictionary filled, as the test above
    // shows. Here it is empty, so the check for missing assets comes before the first table.
    EXPECT_TRUE(tables_->comboRewardDict().Empty());
    // The failed reading leaves the controller registered as the instance.
    EXPECT_EQ(DataController::Ins().Get(), tables_);
}

}  // namespace
