/*
 * Checks the rules GlobalData applies when player values are set: reported events, clamping, the
 * stamina stamp, the dialog lookup and the unlock of all levels. Each test starts with a fresh
 * player on an in-memory store and works through the setters. Where a limit matters, the test
 * reads the value back through the getter and again through EncryptedPrefs, since the two may
 * differ by design. The event tests depend on a running count of reported events, so each event
 * must be taken before the next change is made.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Text.h"
#include "kitchen/ModWindowDialog.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/DiamondNum.h"
#include "progress/UI/UIStaticDate.h"
#include "support/StartedClient.h"

namespace {

using progress_test::kNow;
using ZOdirid::Security::EncryptedPrefs;

class PlayerRules : public progress_test::PlayerFixture {
protected:
    // The one event fired since the last call, as "id parameter=amount".
    std::string TakeEvent() {
        const auto fired = testing_support::ReportedEvents();
        // A wrong count returns before seen_ moves, so events that were not taken still count in
        // the next call.
        if (fired.size() != seen_ + 1) return "expected one event, fired " + std::to_string(fired.size() - seen_);
        const testing_support::ReportedEvent& event = fired[seen_++];
        if (event.params.size() != 1) return event.id + " with other parameters";
        const std::string& name = event.params.front().first;
        return event.id + " " + name + "=" + event.Param(name);
    }

    testing_support::StartedClient client_{*engine_};
    // Declared after client_, so it is initialised after it: events reported while the player and
    // the client start are already counted as seen.
    std::size_t seen_ = testing_support::ReportedEvents().size();
};

TEST_F(PlayerRules, CoinAndDiamondChangesReportSpendingAndIncome) {
    struct Case {
        const char* what;
        std::function<void(GlobalData&, int)> set;
        int from, to;
        std::string event;
    };
    // The amount is the absolute difference, and the direction picks the event: 250 to 180 is
    // spending of 70. Setting the same value still fires, as income of 0.
    const std::vector<Case> cases{
        {"coins down", [](GlobalData& p, int v) { p.CoinsNum(v); }, 250, 180, "金币消耗 消耗数量=70"},
        {"coins up", [](GlobalData& p, int v) { p.CoinsNum(v); }, 180, 250, "金币收入 收入数量=70"},
        {"coins unchanged", [](GlobalData& p, int v) { p.CoinsNum(v); }, 250, 250, "金币收入 收入数量=0"},
        {"diamonds down", [](GlobalData& p, int v) { p.DiamondNum(v); }, 90, 15, "钻石消耗 消耗数量=75"},
        {"diamonds up", [](GlobalData& p, int v) { p.DiamondNum(v); }, 15, 90, "钻石收入 收入数量=75"},
        {"diamonds unchanged", [](GlobalData& p, int v) { p.DiamondNum(v); }, 15, 15, "钻石收入 收入数量=0"},
    };
    for (const Case& c : cases) {
        c.set(*player_, c.from);
        // Drops the event of the set that brought the value to its starting point, leaving only
        // the change under test.
        TakeEvent();
        c.set(*player_, c.to);
        EXPECT_EQ(TakeEvent(), c.event) << c.what;
    }
}

TEST_F(PlayerRules, DiamondChangesCountOnTheLobbyCounterOverASecondOrShowWhenItIsShownAgain) {
    engine::SceneObject* object = engine::SceneObject::Create("DiamondNum");
    // The object stays inactive until its text is assigned, so the counter first shows with its
    // text in place.
    object->SetActive(false);
    auto* counter = object->AddComponent<UI::DiamondNum>();
    auto* text = engine::SceneObject::Create("Text", object)->AddComponent<engine::gui::Text>();
    counter->DiamondNumText = text;
    player_->DiamondNum(120);
    object->SetActive(true);
    EXPECT_EQ(text->Content(), "120");

    engine::HeadlessRunner runner(*engine_, 0.1f);
    player_->DiamondNum(220);
    runner.Seconds(0.5);
    // From 120 to 220 in one second is 170 after half of it. The margin of 10 is what one runner
    // step of 0.1 s adds.
    const int halfway = std::stoi(text->Content());
    EXPECT_GE(halfway, 160);
    EXPECT_LE(halfway, 180);
    // Brings the total to 1.1 s, just past the end of the count.
    runner.Seconds(0.6);
    EXPECT_EQ(text->Content(), "220");

    object->SetActive(false);
    player_->DiamondNum(10);
    runner.Seconds(1.5);
    EXPECT_EQ(text->Content(), "220") << "hidden: nothing counts";
    object->SetActive(true);
    // Showing the counter again sets the current number at once; no time runs between activation
    // and this check.
    EXPECT_EQ(text->Content(), "10");
    EXPECT_EQ(UI::DiamondNum::Ins().Get(), counter);
}

TEST_F(PlayerRules, StaminaIsClampedAndASetOfExactlyFourRestartsTheCountdown) {
    struct Case {
        int set;
        int stored;
        bool stamped;
    };
    // Values are held to 0 to 5, and only a set of 4 stamps the time: 7 is stored as 5, -2 as 0,
    // and neither touches the stamp.
    const std::vector<Case> cases{{7, 5, false}, {4, 4, true}, {-2, 0, false}, {5, 5, false},
                                  {3, 3, false}, {0, 0, false}, {6, 5, false}};
    int raised = 0;
    player_->OnStaminaValueChanged.Add([&raised] { ++raised; });
    std::int64_t now = kNow;
    for (const Case& c : cases) {
        // The stamp is cleared and the clock moved on by a second for each case, so a stamp can
        // only come from this set. The set of 4 is the second case and must stamp kNow + 2.
        player_->saveData->StaminaDisableTime(0);
        clock_->Set(static_cast<double>(++now));
        player_->StaminaNum(c.set);
        EXPECT_EQ(player_->StaminaNum(), c.stored) << c.set;
        EXPECT_EQ(EncryptedPrefs::GetInt("game_stamina", -100), c.stored) << c.set;
        EXPECT_EQ(player_->saveData->StaminaDisableTime(), c.stamped ? now : 0) << c.set;
    }
    // One notification per set, clamped ones included.
    EXPECT_EQ(raised, static_cast<int>(cases.size()));
}

TEST_F(PlayerRules, PiggyBankStoresAtMost200) {
    // Only the upper end is limited: 230 becomes 200, while -5 is kept as it is.
    for (auto [set, stored] : {std::pair{230, 200}, {200, 200}, {199, 199}, {0, 0}, {-5, -5}}) {
        player_->PiggBankNum(set);
        EXPECT_EQ(player_->PiggBankNum(), stored) << set;
        EXPECT_EQ(EncryptedPrefs::GetInt("pig_bank_diamond", -100), stored) << set;
    }
}

TEST_F(PlayerRules, BoostersStoreAnyCountButReadAsAtLeastZero) {
    struct Booster {
        const char* key;
        void (GlobalData::*set)(int);
        int (GlobalData::*get)() const;
    };
    // Setter and getter share a name; the member pointer types in Booster select the right
    // overload.
    const std::vector<Booster> boosters{
        {"superCookerNum", &GlobalData::SuperCookerNum, &GlobalData::SuperCookerNum},
        {"incomeDoubleNum", &GlobalData::IncomeDoubleNum, &GlobalData::IncomeDoubleNum},
        {"quickCookNum", &GlobalData::QuickCookNum, &GlobalData::QuickCookNum},
        {"magicCandyNum", &GlobalData::MagicCandyNum, &GlobalData::MagicCandyNum},
        {"magicDessertNum", &GlobalData::MagicDessertNum, &GlobalData::MagicDessertNum},
        {"extraThreeCustomerNum", &GlobalData::ExtraThreeCustomerNum, &GlobalData::ExtraThreeCustomerNum},
        {"extraTimeNum", &GlobalData::ExtraTimeNum, &GlobalData::ExtraTimeNum},
        {"extraChoiceNum", &GlobalData::ExtraChoiceNum, &GlobalData::ExtraChoiceNum},
    };
    GlobalData& player = *player_;
    for (const Booster& booster : boosters) {
        // The floor is applied on reading only. After a set of -3 the getter gives 0, yet the
        // store still holds -3.
        for (auto [stored, read] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {7, 7}}) {
            (player.*booster.set)(stored);
            EXPECT_EQ((player.*booster.get)(), read) << booster.key << " " << stored;
            EXPECT_EQ(EncryptedPrefs::GetInt(booster.key, -100), stored) << booster.key << " " << stored;
        }
    }
}

TEST_F(PlayerRules, DialogStackIsTheLevelsInTheLevelSceneAndTheLobbysElsewhere) {
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {
        engine::SceneObject::Create("LobbyUIMod")->AddComponent<LobbyUIMod>();
    });
    engine::SceneManager::Register("Restaurant", [](engine::Scene&) {
        engine::SceneObject::Create("ModWindowDialog")->AddComponent<ModWindowDialog>();
    });
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});

    engine_->LoadSceneNow("Lobby");
    EXPECT_EQ(player_->GetCutUiMod().Get(), LobbyUIMod::Ins().Get());
    // Two null pointers would pass the comparison above, so the result is also checked to be
    // there.
    EXPECT_TRUE(player_->GetCutUiMod());
    engine_->LoadSceneNow("Restaurant");
    EXPECT_EQ(player_->GetCutUiMod().Get(), ModWindowDialog::Ins().Get());
    EXPECT_TRUE(player_->GetCutUiMod());
    engine_->LoadSceneNow("Empty");
    EXPECT_FALSE(player_->GetCutUiMod());
}

TEST_F(PlayerRules, UnlockAllOpensEveryLevelOnceAndFillsThePurse) {
    // A level with 3 stars beforehand makes the reset to 0 visible.
    player_->SetLevelIndex(101, 3);
    player_->UnlockSpecificLevel();
    EXPECT_EQ(player_->CoinsNum(), 100000);
    EXPECT_EQ(player_->DiamondNum(), 100000);
    EXPECT_EQ(player_->PiggBankNum(), 120);
    // 44003 is restaurant 4, level 40, star 3: the last level of the last restaurant.
    EXPECT_EQ(player_->MaxUnlockLevelIndex(), 44003);
    EXPECT_EQ(player_->GuidanecPro(), 4);
    EXPECT_TRUE(player_->IsFinishGuidance());
    for (const auto& [key, stars] : player_->LevelCellInfoDict()) EXPECT_EQ(stars, 0) << key;
    // This mark is kept under its plain name, not through EncryptedPrefs. It is present when the
    // second run below leaves the stars alone.
    EXPECT_EQ(Store().GetString("unlockAll"), "yyyy");

    // A second run leaves the stars alone.
    player_->SetLevelIndex(101, 2);
    player_->UnlockSpecificLevel();
    EXPECT_EQ(player_->LevelCellInfoDict().At(101), 2);
}

TEST_F(PlayerRules, ChapterAndIndexKeySplitsTheLevelIntoChaptersOfTwenty) {
    // Level 25 is the fifth of chapter 2, so with 2 as the last part the key is 2 * 10000 + 5 *
    // 100 + 2 = 20502. Level 20 already belongs to chapter 2, at index 0.
    EXPECT_EQ(UI::UIStaticDate::GetChapterAndIndexKey(25, 2), 20502);
    EXPECT_EQ(UI::UIStaticDate::GetChapterAndIndexKey(20, 0), 20000);
}

}  // namespace
