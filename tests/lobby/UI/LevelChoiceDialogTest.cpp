/*
 * Opens the level choice dialog over the lobby and checks what it shows, when it stays shut, when
 * an opening asks for an ad and how it starts a level. Each test begins in a fresh lobby with the
 * sign-in closed and the opening counter at 0. Open returns the dialog if it came out on top, and
 * Close goes back one screen, so loops that pair the two start each pass from the same board.
 * Starts are checked by the active scene and the static current level and restaurant.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client/GameClient/Client.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "lobby/UI/StaminaDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "support/StartedClient.h"

namespace {

using UI::LevelChoiceDialog;

class LevelChoiceTest : public lobby_test::LobbyFixture {
protected:
    void SetUp() override {
        // The counter is static and outlives a test, so without this the ad on each third opening
        // would depend on which tests ran before.
        GlobalData::cur_levelChoice_show_num = 0;
        EnterLobby();
        CloseSignIn();
    }
    // The dialog Show opened, or null when it opened none.
    LevelChoiceDialog* Open(int hall, int levelMain, int star, int nature) {
        // The level started from here is numbered hall * 10000 + levelMain * 100 + star:
        // restaurant 1, level 7, star 2 gives 10702.
        LevelChoiceDialog::Show(hall, levelMain, star, nature);
        runner_.Frames(1);
        return Top<LevelChoiceDialog>();
    }
    // Goes back from whatever screen is on top, so tests also use it to leave a dialog lying over
    // the level choice.
    void Close() {
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
    static bool Shown(const engine::SceneObject* parent, int child) {
        return parent->Child(static_cast<std::size_t>(child))->ActiveSelf();
    }
    // Counts from the start of the test, so callers compare running totals. Requests made for
    // other placements are left out.
    int Interstitials() const {
        int count = 0;
        for (const auto& request : host_.CallsOf("showInterAds"))
            count += std::get<std::string>(request.args.at(0)) == "level_prepare_inter";
        return count;
    }
};

TEST_F(LevelChoiceTest, ShowsTheTitleTheStarsWonAndTheGoals) {
    for (int sideGoal : {0, 2}) {
        // The table is edited before the dialog opens, since the goals are read for the opening.
        EditLevelTable(LevelCell("levelOutSide", 10702, 3, sideGoal));
        const LevelChoiceDialog* dialog = Open(1, 7, 2, 7);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->TitleText->Content(), "7-2");
        const engine::SceneObject& stars = *dialog->StarIcons;
        // With star 2 on offer, the first star counts as won and the second does not.
        EXPECT_TRUE(stars.Child(0)->Find("CompleteImage")->ActiveSelf());
        EXPECT_FALSE(stars.Child(1)->Find("CompleteImage")->ActiveSelf());
        const auto [goalType, goalCount] = DataController::Ins()->GetCutLvMainGoalNum(10702);
        // Main goal types start at 0 and match the child's position directly, and exactly one of
        // the three icons may be on.
        for (int type = 0; type < 3; ++type) EXPECT_EQ(Shown(dialog->MainGoalTran.Get(), type), type == goalType) << type;
        EXPECT_EQ(dialog->MainGoalNumText->Content(), std::to_string(goalCount));
        EXPECT_EQ(dialog->SecondGoalTran->ActiveSelf(), sideGoal > 0) << sideGoal;
        if (sideGoal > 0) {
            // Side goal types start at 1, as 0 means there is none, so the icon sits one place
            // lower: type 2 lights child 1.
            for (int type = 1; type <= 3; ++type) EXPECT_EQ(Shown(dialog->SecondGoalTran.Get(), type - 1), type == sideGoal) << type;
        }
        Close();
    }
}

TEST_F(LevelChoiceTest, OpensNothingForAStarOrRestaurantOutOfRange) {
    // The values lie just outside the ranges on both sides: stars run from 1 to 3 and restaurants
    // from 1 to 4.
    for (const auto& [hall, star] : std::vector<std::pair<int, int>>{{1, 4}, {1, 0}, {0, 1}, {5, 1}})
        EXPECT_FALSE(Open(hall, 5, star, 5)) << hall << " " << star;
    EXPECT_TRUE(TopScreenIs("MainBoard"));
}

TEST_F(LevelChoiceTest, TheUpgradeButtonWaitsForTheRestaurantsStars) {
    // A total of 45 lies between what restaurants 2 and 3 ask for, so one value tests both states
    // of the button.
    StarTotal(*GlobalData::Ins(), 45);
    for (int hall = 1; hall <= 4; ++hall) {
        const LevelChoiceDialog* dialog = Open(hall, 1, 1, 1);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->UpgradeBtn->Interactable(), hall <= 2) << hall;
        Close();
    }
}

TEST_F(LevelChoiceTest, EveryThirdOpeningAfterTheTutorialAsksForAnInterstitial) {
    std::vector<int> after;
    for (int opening = 1; opening <= 7; ++opening) {
        Open(1, 1, 1, 1);
        after.push_back(Interstitials());
        Close();
    }
    // The running totals rise at the third and sixth openings and stay level in between.
    EXPECT_EQ(after, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(GlobalData::cur_levelChoice_show_num, 7);

    GlobalData::Ins()->IsFinishGuidance(false);
    for (int opening = 1; opening <= 3; ++opening) {
        Open(1, 1, 1, 1);
        Close();
    }
    EXPECT_EQ(GlobalData::cur_levelChoice_show_num, 7) << "openings during the tutorial do not count";

    GlobalData::Ins()->IsFinishGuidance(true);
    GameClient::Client::Ins()->Config.levelWinNumShowInter = 0;
    // Six more openings would take the counter from 7 to 13, past 9 and 12, so an interval of
    // three still in force would show up as a higher total.
    for (int opening = 1; opening <= 6; ++opening) {
        Open(1, 1, 1, 1);
        Close();
    }
    EXPECT_EQ(Interstitials(), 2) << "a setting below 1 never asks";
}

TEST_F(LevelChoiceTest, StartingNeedsAStaminaPointAndTakesNone) {
    // Spent down from full just now, so the board counts the first point's time.
    EnterLobby([](GlobalData& player) {
        player.StaminaNum(4);
        player.StaminaNum(0);
    });
    CloseSignIn();
    GlobalData& player = *GlobalData::Ins();
    LevelChoiceDialog* dialog = Open(1, 7, 2, 7);
    ASSERT_TRUE(dialog);
    taps_.Tap(*dialog->StartBtn);
    EXPECT_TRUE(Top<UI::StaminaDialog>()) << "the stamina dialog opens over the level choice";
    EXPECT_EQ(ActiveScene(), "Lobby");
    Close();
    // The same dialog object must be on top again: the refused start covered it and did not close
    // it.
    ASSERT_EQ(Top<LevelChoiceDialog>(), dialog);

    // The point arrives while the dialog is open, so the tap itself has to look at the stamina and
    // not at a value kept from the opening.
    player.StaminaNum(1);
    taps_.Tap(*dialog->StartBtn);
    runner_.Frames(2);
    EXPECT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10702);
    EXPECT_EQ(GlobalData::CurrentHall, 1);
    EXPECT_EQ(player.StaminaNum(), 1);
    const auto entered = testing_support::LastReported("进入关卡");
    ASSERT_TRUE(entered);
    ASSERT_EQ(entered->params.size(), 1u);
    EXPECT_EQ(entered->Param("关卡ID"), "10702");
}

TEST_F(LevelChoiceTest, AHandlerTheTutorialHoldsEntersItsDialogsLevelAfterTheDialogClosed) {
    ASSERT_TRUE(Open(3, 4, 2, 64));
    Close();
    runner_.Frames(1);
    // The dialog is gone by now, so the handler it left with the tutorial must know its level by
    // itself: 3, 4 and 2 give 30402.
    LobbySceneManager::Ins()->Tutorial_->OnLevelEnterClick.Invoke();
    runner_.Frames(2);
    EXPECT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 30402);
    EXPECT_EQ(GlobalData::CurrentHall, 3);
}

TEST_F(LevelChoiceTest, TheFirstTapOnAnOfferedBoosterChoosesIt) {
    GlobalData& player = *GlobalData::Ins();
    player.SuperCookerNum(3);
    player.IncomeDoubleNum(3);
    player.QuickCookNum(3);
    LevelChoiceDialog* dialog = Open(2, 4, 1, 44);
    ASSERT_TRUE(dialog);
    const ::PropsHub& hub = *dialog->PropsHub_;
    // One tap each is the point: a toggle that opened already switched on would go off and leave
    // its flag false.
    for (engine::gui::Toggle* toggle : {hub.NoFireToggle.Get(), hub.DoubleCoinToggle.Get(), hub.QuickCookToggle.Get()}) {
        taps_.Tap(toggle->Owner());
    }
    EXPECT_TRUE(GlobalData::IsOpenNoFireBlack);
    EXPECT_TRUE(GlobalData::IsOpenDoubleCoin);
    EXPECT_TRUE(GlobalData::IsOpenQuickCook);
}

TEST_F(LevelChoiceTest, ComingBackToTheDialogShowsBoostersBoughtMeanwhile) {
    GlobalData& player = *GlobalData::Ins();
    player.SuperCookerNum(3);
    LevelChoiceDialog* dialog = Open(2, 4, 1, 44);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->PropsHub_->nofire->Content(), "3");
    LobbyUIMod::Ins()->Cover(std::vector<std::string>{"UI/SettingDialog"}, false, {});
    // Changed under cover of the settings dialog, so the text can only turn from 3 to 7 if the
    // dialog reads the count again when it comes back on top.
    player.SuperCookerNum(7);
    Close();
    EXPECT_EQ(dialog->PropsHub_->nofire->Content(), "7");
}

}  // namespace
