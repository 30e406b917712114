/*
 * Pins down the names, defaults and stored text of the player's saved values, and checks that they
 * survive a restart. One table, SavedKeys, describes each encrypted value with its default, a
 * changed value and the accessors, and the tests walk through it. The first start is watched by a
 * recording store, the boot scene is checked for the same keys, and a parent and child process
 * share a SQLite file for the round trip. A new saved value needs a row in the table, or the exact
 * comparison of written keys fails.
 */
#include <sys/wait.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "app/GameComponents.h"
#include "data/security/EncryptedPrefs.h"
#include "data/security/MD5Util.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/MemoryPrefStore.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/layout/LayoutScenes.h"
#include "framework/DecimalText.h"
#include "framework/assets/Config.h"

namespace {

using progress_test::EngineFixture;
using testing_support::ChildProcess;
using ZOdirid::Security::EncryptedPrefs;

// A store that remembers the name of every key written to it.
class RecordingPrefStore final : public engine::io::PrefStore {
public:
    // The set is the caller's and is held by reference, so the test can still read the names after
    // ownership of the store has gone to SetCurrent.
    explicit RecordingPrefStore(std::set<std::string>& written) : written_(written) {}

    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner_.GetString(key, fallback);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override { return inner_.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return inner_.GetFloat(key, fallback); }
    void SetString(std::string_view key, std::string_view value) override {
        // Names are kept in a set, so writing a key repeatedly leaves one entry.
        written_.emplace(key);
        inner_.SetString(key, value);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        written_.emplace(key);
        inner_.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        written_.emplace(key);
        inner_.SetFloat(key, value);
    }
    // A deleted key stays in written_, which records what was ever written, not what is stored
    // now.
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    // Nothing to flush, since the values live in the inner memory store.
    void Save() override {}

private:
    std::set<std::string>& written_;
    engine::io::MemoryPrefStore inner_;
};

// One saved value: its key, its default, another value, and how the game sets and reads it.
struct SavedKey {
    const char* name;
    bool isBool;
    // Bools are held as 0 and 1, so that one integer type serves the whole table.
    std::int64_t defaultValue;
    std::int64_t changed;
    std::function<void(GlobalData&, std::int64_t)> set;
    std::function<std::int64_t(const GlobalData&)> get;

    // The text the encrypted store is expected to hold: "True" or "False" for a bool, decimal
    // digits for a number, so 250 is "250".
    std::string Text(std::int64_t value) const { return isBool ? (value ? "True" : "False") : DecimalText(value); }
};

// Every encrypted key of the player state, in creation order.
std::vector<SavedKey> SavedKeys() {
    using P = GlobalData;
    // This default comes from the game's configuration, so the table follows it when the
    // configured time changes.
    const std::int64_t pigBankTime = UI::Config::Ins()->PigBankTime;
    // Narrows the table's 64-bit value for the setters that take an int. The time setters get the
    // full value, as 2222121600 does not fit in 32 signed bits.
    auto i = [](std::int64_t v) { return static_cast<int>(v); };
    return {
        {"isDoBlackFoodGuidance", true, 0, 1, [](P& p, auto v) { p.saveData->Guidance_BlackFood(v); },
         [](const P& p) { return p.saveData->Guidance_BlackFood(); }},
        {"isDoFinishedFoodGuidance", true, 0, 1, [](P& p, auto v) { p.saveData->Guidance_FinishFood(v); },
         [](const P& p) { return p.saveData->Guidance_FinishFood(); }},
        {"sideGoal_blackFood", true, 0, 1, [](P& p, auto v) { p.saveData->Guidance_SideGoal_BlackFood(v); },
         [](const P& p) { return p.saveData->Guidance_SideGoal_BlackFood(); }},
        {"sideGoal_patience", true, 0, 1, [](P& p, auto v) { p.saveData->Guidance_SideGoal_Patience(v); },
         [](const P& p) { return p.saveData->Guidance_SideGoal_Patience(); }},
        {"sideGoal_rubbish", true, 0, 1, [](P& p, auto v) { p.saveData->Guidance_SideGoal_Rubbish(v); },
         [](const P& p) { return p.saveData->Guidance_SideGoal_Rubbish(); }},
        {"isFinishGoodMood", true, 0, 1, [](P& p, auto v) { p.saveData->IsFinishGoodMood(v); },
         [](const P& p) { return p.saveData->IsFinishGoodMood(); }},
        {"isFinishTimeMode", true, 0, 1, [](P& p, auto v) { p.saveData->IsFinishTimeMode(v); },
         [](const P& p) { return p.saveData->IsFinishTimeMode(); }},
        {"isFinishComboTu", true, 0, 1, [](P& p, auto v) { p.saveData->IsFinishComboTu(v); },
         [](const P& p) { return p.saveData->IsFinishComboTu(); }},
        // Times after 2038 check that they keep 64 bits.
        {"freeBtnDisableTime", false, 0, 2222121600, [](P& p, auto v) { p.saveData->FreeDiamondDisableTime(v); },
         [](const P& p) { return p.saveData->FreeDiamondDisableTime(); }},
        {"pigBankDisableTime", false, 0, 2222121601, [](P& p, auto v) { p.saveData->PigBankDisableTime(v); },
         [](const P& p) { return p.saveData->PigBankDisableTime(); }},
        {"pigBankRemainingTime", false, pigBankTime, 4000, [](P& p, auto v) { p.saveData->PigBankRemainingTime(v); },
         [](const P& p) { return p.saveData->PigBankRemainingTime(); }},
        {"staminaDisableTime", false, 0, 2222121602, [](P& p, auto v) { p.saveData->StaminaDisableTime(v); },
         [](const P& p) { return p.saveData->StaminaDisableTime(); }},
        {"cutUpgradeItem", false, -1, 6, [i](P& p, auto v) { p.saveData->CutUpgradeItemIndex(i(v)); },
         [](const P& p) { return p.saveData->CutUpgradeItemIndex(); }},
        {"cutWinLevelIndex", false, -1, 105, [i](P& p, auto v) { p.saveData->CutWinLevelIndex(i(v)); },
         [](const P& p) { return p.saveData->CutWinLevelIndex(); }},
        {"levelWinNum", false, 0, 12, [i](P& p, auto v) { p.saveData->LevelWinNum(i(v)); },
         [](const P& p) { return p.saveData->LevelWinNum(); }},
        {"guidance_progress", false, 1, 4, [i](P& p, auto v) { p.GuidanecPro(i(v)); },
         [](const P& p) { return p.GuidanecPro(); }},
        {"game_coins", false, 100, 250, [i](P& p, auto v) { p.CoinsNum(i(v)); }, [](const P& p) { return p.CoinsNum(); }},
        {"game_stamina", false, 5, 2, [i](P& p, auto v) { p.StaminaNum(i(v)); }, [](const P& p) { return p.StaminaNum(); }},
        {"game_diamond", false, 0, 77, [i](P& p, auto v) { p.DiamondNum(i(v)); }, [](const P& p) { return p.DiamondNum(); }},
        {"enter_game_num", false, 0, 9, [i](P& p, auto v) { p.FinishGameNum(i(v)); },
         [](const P& p) { return p.FinishGameNum(); }},
        {"loseGameNum", false, 0, 3, [i](P& p, auto v) { p.LoseGameNum(i(v)); }, [](const P& p) { return p.LoseGameNum(); }},
        {"pig_bank_diamond", false, 0, 150, [i](P& p, auto v) { p.PiggBankNum(i(v)); },
         [](const P& p) { return p.PiggBankNum(); }},
        {"pig_cycle_over", true, 0, 1, [](P& p, auto v) { p.IsPigCycleOver(v); },
         [](const P& p) { return p.IsPigCycleOver(); }},
        {"is_show_Daily_Video", true, 0, 1, [](P& p, auto v) { p.IsShowDailyVideo(v); },
         [](const P& p) { return p.IsShowDailyVideo(); }},
        {"max_unlock_level_index", false, 10101, 20501, [i](P& p, auto v) { p.MaxUnlockLevelIndex(i(v)); },
         [](const P& p) { return p.MaxUnlockLevelIndex(); }},
        {"superCookerNum", false, 3, 11, [i](P& p, auto v) { p.SuperCookerNum(i(v)); },
         [](const P& p) { return p.SuperCookerNum(); }},
        {"incomeDoubleNum", false, 3, 12, [i](P& p, auto v) { p.IncomeDoubleNum(i(v)); },
         [](const P& p) { return p.IncomeDoubleNum(); }},
        {"quickCookNum", false, 3, 13, [i](P& p, auto v) { p.QuickCookNum(i(v)); },
         [](const P& p) { return p.QuickCookNum(); }},
        {"magicCandyNum", false, 3, 14, [i](P& p, auto v) { p.MagicCandyNum(i(v)); },
         [](const P& p) { return p.MagicCandyNum(); }},
        {"magicDessertNum", false, 3, 15, [i](P& p, auto v) { p.MagicDessertNum(i(v)); },
         [](const P& p) { return p.MagicDessertNum(); }},
        {"extraThreeCustomerNum", false, 3, 16, [i](P& p, auto v) { p.ExtraThreeCustomerNum(i(v)); },
         [](const P& p) { return p.ExtraThreeCustomerNum(); }},
        {"extraTimeNum", false, 3, 17, [i](P& p, auto v) { p.ExtraTimeNum(i(v)); },
         [](const P& p) { return p.ExtraTimeNum(); }},
        {"extraChoiceNum", false, 3, 18, [i](P& p, auto v) { p.ExtraChoiceNum(i(v)); },
         [](const P& p) { return p.ExtraChoiceNum(); }},
        {"isRunGuidance", true, 0, 1, [](P& p, auto v) { p.IsFinishGuidance(v); },
         [](const P& p) { return p.IsFinishGuidance(); }},
    };
}

// One level for each of the ten item slots of restaurant 2. The levels vary by position, so a
// shifted or shortened row would not compare equal.
const std::vector<int> kChangedItemLevels{3, 2, 1, 3, 2, 1, 3, 2, 1, 3};

class PlayerSaveKeys : public EngineFixture {};

TEST_F(PlayerSaveKeys, FirstStartWritesExactlyThePlayersKeysWithTheirDefaults) {
    std::set<std::string> written;
    // Installed before Start, so that the very first write of the player state is recorded.
    engine::io::PrefStore::SetCurrent(std::make_unique<RecordingPrefStore>(written));
    Start();

    // The item levels are the one key written under its plain name; the encrypted values are
    // stored under the MD5 of theirs.
    std::set<std::string> expected{"hall_item_level"};
    for (const SavedKey& key : SavedKeys()) expected.insert(ZOdirid::Security::MD5Util::GetMD5(key.name));
    // 34 encrypted keys and the item levels. The count also catches a name listed twice in the
    // table, which the set would silently merge.
    EXPECT_EQ(expected.size(), 35u);
    // Equality works both ways: a key that was not written fails, and so does an extra one.
    EXPECT_EQ(written, expected);
    for (const SavedKey& key : SavedKeys()) {
        // Reads the stored text itself. The fallback "missing" matches no expected text, so an
        // absent key cannot pass as a default.
        EXPECT_EQ(EncryptedPrefs::GetString(key.name, "missing"), key.Text(key.defaultValue)) << key.name;
        EXPECT_EQ(key.get(*player_), key.defaultValue) << key.name;
    }
}

TEST_F(PlayerSaveKeys, TheBootSceneStartsThePlayerState) {
    // The component types are registered before the scene is loaded. Start is not called here, as
    // the scene has to create the player itself, so player_ stays null and the checks go through
    // Ins().
    fourkitchens::RegisterGameComponents();
    engine::layout::LayoutScenes::Register("Boot");
    engine_->LoadSceneNow("Boot");

    // Asserted, because the lines below dereference both pointers.
    ASSERT_TRUE(GlobalData::Ins());
    ASSERT_TRUE(GlobalData::Ins()->saveData);
    EXPECT_EQ(GlobalData::Ins()->dataCtrl.Get(), DataController::Ins().Get());
    // The save data has to sit on the same object as the GlobalData that uses it.
    EXPECT_EQ(GlobalData::Ins()->saveData->Owner().GetComponent<GlobalData>(), GlobalData::Ins().Get());
    for (const SavedKey& key : SavedKeys()) EXPECT_TRUE(EncryptedPrefs::hasKey(key.name)) << key.name;
    // The item levels must hold one entry per item slot of the restaurant, here tried with
    // restaurant 4.
    EXPECT_EQ(GlobalData::Ins()->GetCutHallItemLevelArr(4).size(),
              static_cast<std::size_t>(DataController::Ins()->GetCutHallItemLvArrLength(4)));
}

// The parent fills a store on disk with other values; a second process starts on it and reads them.
TEST_F(PlayerSaveKeys, EveryKeyReadsBackItsValueInANewProcess) {
    const std::filesystem::path path = data_ / "prefs.db";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    Start();
    // Runs before the table's values are set, because it writes coins, diamonds, the piggy bank,
    // the guidance progress and the highest unlocked level itself and would overwrite them.
    player_->UnlockSpecificLevel();
    // Rows are applied in table order, and the changed values avoid the setters' side effects and
    // limits. Stamina gets 2, as a set of 4 would stamp staminaDisableTime, which was set a few
    // rows earlier; the piggy bank gets 150, below its cap of 200.
    for (const SavedKey& key : SavedKeys()) key.set(*player_, key.changed);
    // Stars are set after the unlock, which resets them to 0.
    player_->SetLevelIndex(101, 3);
    player_->ChangeCutHallItemLevel(2, kChangedItemLevels);
    engine::io::PrefStore::SetCurrent(nullptr);  // closes the file

    ChildProcess child("PlayerSaveKeysChild.StartsOnTheParentsStoreAndReadsEveryValue", path);
    // One signal means that the child reached its end. Failed expectations do not stop it, so they
    // show up only in the exit status checked below.
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child found a value that did not survive";
}

class PlayerSaveKeysChild : public EngineFixture {};

TEST_F(PlayerSaveKeysChild, StartsOnTheParentsStoreAndReadsEveryValue) {
    const auto path = ChildProcess::Store();
    // Without a store handed over by a parent there is nothing to compare, so an ordinary run
    // skips this test.
    if (!path) GTEST_SKIP() << "runs only as a child of EveryKeyReadsBackItsValueInANewProcess";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    Start();

    for (const SavedKey& key : SavedKeys()) {
        // Start has just run on a filled store. If it wrote defaults over existing values, this
        // comparison would find them.
        EXPECT_EQ(key.get(*player_), key.changed) << key.name;
        EXPECT_EQ(EncryptedPrefs::GetString(key.name, "missing"), key.Text(key.changed)) << key.name;
    }
    const Dictionary<int> stars = player_->LevelCellInfoDict();
    // 20 + 20 + 40 + 40 levels. The keys are restaurant * 100 + level: 101 is the first level of
    // restaurant 1 and 440 the last of restaurant 4, which still has the 0 from the unlock.
    EXPECT_EQ(stars.Count(), 120u);
    EXPECT_EQ(stars.At(101), 3);
    EXPECT_EQ(stars.At(440), 0);
    EXPECT_EQ(player_->GetCutHallItemLevelArr(2), kChangedItemLevels);
    const auto slots = static_cast<std::size_t>(player_->dataCtrl->GetCutHallItemLvArrLength(1));
    // Restaurant 1 was not changed by the parent, so its items are still at level 1, one entry per
    // slot.
    EXPECT_EQ(player_->GetCutHallItemLevelArr(1), std::vector<int>(slots, 1));
    EXPECT_EQ(Store().GetString("unlockAll"), "yyyy");
    ChildProcess::Signal();
}

}  // namespace
