/*
 * Plays the tutorial in the kitchen and the lobby by taps and holds, as a player would. The
 * lessons are single tips started by a kitchen call: some stop time, some wait for a long press,
 * and each ends by switching the tutorial object off. The sequences are numbered steps, 1 to 5 in
 * the first level, 6 and 7 in the lobby after the first win and 8 to 12 after the second, each
 * moved on by a tap on the circle. GuidanecPro keeps how far the lobby's part has come, and the
 * lobby reads it at its start, so fixtures write progress first and reload last. Several tests
 * take away coins, stamina or a handler to show that the player is never left stuck behind the
 * overlay.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/localization/LocalizedUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/MuffinStateControl.h"
#include "kitchen/KitchenFixture.h"
#include "kitchen/LevelFailDialog.h"
#include "lobby/ItemUnlockTipDialog.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalSaveData.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;

engine::Vec3 At(const engine::Handle<engine::SceneObject>& object) { return object->GetTransform().Position(); }
// Asks for the state in the hierarchy, so an object whose own flag is on still counts as hidden
// under an inactive parent.
bool Shown(const engine::Handle<engine::SceneObject>& object) { return object->ActiveInHierarchy(); }

// The first level's scene with its tutorial object active, as a kitchen caller leaves it before a lesson.
class TutorialLessons : public kitchen_test::KitchenFixture {
protected:
    TutorialLessons() { EnterLevel(10101, 1); }

    // Switches the tutorial object on before it is handed out. A lesson that ends switches it off,
    // so a test that plays several lessons has to come through here for each.
    Tutorial& Lesson() {
        Tutorial& tutorial = *Manager().Tutorial_;
        tutorial.Owner().SetActive(true);
        return tutorial;
    }
    static GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }
    // A tap on the middle of the view.
    void TapAnywhere() { taps_.Tap(Manager().Tutorial_->Owner()); }
    std::string Tip() const { return Manager().Tutorial_->guidanceTip->Content(); }
};

// Two triggers arrive while one lesson can run: the first keeps its tip, and the shared callback
// runs once, at the tap. Time stands still from the start of the lesson and is not released at its
// end, unlike after a spotlight tip, because the fail dialog follows.
TEST_F(TutorialLessons, ASideGoalTipStopsTheGameAndATapAnywhereEndsItWithTheFailDialog) {
    Tutorial& tutorial = Lesson();
    int ended = 0;
    const auto finish = [&ended] {
        ++ended;
        LevelFailDialog::Show(false);
        // The saved flag is set by this callback and not by the tutorial, so the check on it below
        // shows that the callback ran to its end.
        GlobalData::Ins()->saveData->Guidance_SideGoal_Patience(true);
    };
    tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_Patience, finish);
    tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_Rubbish, finish);
    EXPECT_TRUE(GlobalData::IsRunSpeGuidance);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Frames go on while the time scale is 0, so the tip can still appear.
    runner_.Seconds(1);
    EXPECT_EQ(Tip(), LocalizedUtil::T("TUTORIAL_12")) << "the second trigger is ignored";
    EXPECT_TRUE(Shown(tutorial.GuidanceTip));
    EXPECT_FALSE(Shown(tutorial.circleImg));
    EXPECT_THAT(Dialogs(), testing::IsEmpty());

    TapAnywhere();
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(Dialogs(), ElementsAre(ShownDialogs::Shown{"LevelFailDialog", "false"}));
    EXPECT_TRUE(Saved().Guidance_SideGoal_Patience());
    EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the fail dialog keeps the game stopped";
}

// Both lessons let the game run on but close the patience of the order panels, so customers do not
// lose patience while the player learns. A short tap must change nothing; a hold past the
// threshold raises the matching event, ends the lesson and marks it as learned.
TEST_F(TutorialLessons, ALongPressLessonIgnoresTapsAndEndsOnlyWhenTheCircleIsHeld) {
    Tutorial& tutorial = Lesson();
    int cleared = 0;
    std::vector<int> pressed;
    // These handlers only count and record. They write no progress, so the two saved flags checked
    // at the end do not come from them.
    tutorial.OnBlackFoodBtnClick.Add([&cleared] { ++cleared; });
    tutorial.OnFinishedFoofClick.Add([&pressed](int food) { pressed.push_back(food); });
    const engine::Vec3 station{300, 500, 0};

    for (const GuidanceType kind : {GuidanceType::BlackFood, GuidanceType::FinishedFood}) {
        Lesson().StartSpecificGuidance(station, kind);
        EXPECT_TRUE(GlobalData::IsRunSpeGuidance);
        // The circle travels to its target, and 0.6 s is enough for it to arrive before its
        // position is compared or it is tapped.
        runner_.Seconds(0.6);
        EXPECT_EQ(At(tutorial.circleImg), station);
        EXPECT_EQ(Tip(), LocalizedUtil::T(kind == GuidanceType::BlackFood ? "TUTORIAL_9" : "TUTORIAL_10"));
        EXPECT_TRUE(Shown(tutorial.finger));
        for (const auto& panel : Manager().OrdersGenerator_->_orderStateControls) EXPECT_FALSE(panel->IsOpenPatience);
        taps_.Tap(*tutorial.circleImg);
        // The events of both lessons are added up: 0 during the first round, and 1 during the
        // second, left from the first round's hold. A tap that counted as a press would raise the
        // sum.
        EXPECT_EQ(cleared + static_cast<int>(pressed.size()), kind == GuidanceType::BlackFood ? 0 : 1) << "a tap does nothing";
        EXPECT_TRUE(GlobalData::IsRunSpeGuidance);

        // The hold lasts 0.2 s longer than the button's own threshold, so it still passes if that
        // threshold is changed.
        taps_.Hold("Tutorial/Circle/LongPressBtn", DoubleClickButton::m_longPressTime + 0.2);
        EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
        EXPECT_FALSE(tutorial.Owner().ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1) << "the long-press lessons leave the game running";
    }
    EXPECT_EQ(cleared, 1);
    // The finished-food event carries an index, here 0.
    EXPECT_THAT(pressed, ElementsAre(0));
    EXPECT_TRUE(Saved().Guidance_BlackFood());
    EXPECT_TRUE(Saved().Guidance_FinishFood());
}

// Each of the three spotlight kinds stops time, moves the circle to the given place, and on a tap
// anywhere runs its callback and sets time going again. The second half passes kinds that do not
// belong to the method called. These must be turned away before any state changes, or a lesson
// would be left running with no tip to end it.
TEST_F(TutorialLessons, ASpotlightTipResumesTimeAndOtherKindsAreRefusedOrIgnoredBeforeAnythingShows) {
    struct Case {
        GuidanceType kind;
        const char* key;
    };
    for (const Case& c : {Case{GuidanceType::GoodMood, "TUTORIAL_14"}, Case{GuidanceType::TimeMode, "TUTORIAL_15"},
                          Case{GuidanceType::ComboTu, "TUTORIAL_16"}}) {
        bool finished = false;
        const engine::Vec3 hole{200, 900, 0};
        Lesson().DoGoodModeTu(c.kind, hole, [&finished] { finished = true; });
        EXPECT_EQ(engine::Time::TimeScale(), 0) << c.key;
        // The time scale is 0 here, so the circle's move has to run on real time; on scaled time
        // it would never arrive.
        runner_.Seconds(0.6);
        EXPECT_EQ(Tip(), LocalizedUtil::T(c.key));
        EXPECT_EQ(At(Manager().Tutorial_->circleImg), hole) << "the circle moves while time stands still";
        EXPECT_TRUE(Shown(Manager().Tutorial_->GuidanceTip));
        TapAnywhere();
        EXPECT_TRUE(finished) << c.key;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << c.key;
    }

    Tutorial& tutorial = Lesson();
    const std::size_t calls = tutorial.Calls().size();
    // DoGoodModeTu ignores a foreign kind silently, while the two methods below throw. The
    // callback fails the test if it is ever run.
    tutorial.DoGoodModeTu(GuidanceType::BlackFood, {}, [] { FAIL() << "not a spotlight lesson"; });
    EXPECT_THROW(tutorial.StartSpecificGuidance({}, GuidanceType::GoodMood), std::out_of_range);
    EXPECT_THROW(tutorial.StartSpecificGuidanceSec(GuidanceType::FinishedFood, nullptr), std::out_of_range);
    EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
    // An unchanged call list shows that the refused calls had not begun a lesson before they gave
    // up.
    EXPECT_EQ(tutorial.Calls().size(), calls) << "nothing started";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// The lobby's tutorial, stepped by taps on its circle.
class LobbyTutorial : public lobby_test::LobbyFixture {
protected:
    // Looks the tutorial up on each call, because a reload of the lobby brings a new one.
    static Tutorial& Lobby() { return *LobbySceneManager::Ins()->Tutorial_; }
    // Waits for the circle to reach its anchor and taps it.
    void TapCircle() {
        runner_.Seconds(0.6);
        taps_.Tap(*Lobby().circleImg);
    }
};

// The lobby after the second level was won, with the tutorial not finished: the shop sequence runs.
class ShopSequence : public LobbyTutorial {
protected:
    // Two wins are written with level 3 open and unplayed, and the guidance is marked as
    // unfinished, since a finished one would start no sequence. The reload comes last so that the
    // lobby starts from this state.
    void SetUp() override {
        Boot();
        inGame_ = true;
        GlobalData& player = Player();
        player.IsFinishGuidance(false);
        player.SetLevelIndex(101, 3);
        player.SetLevelIndex(102, 2);
        player.SetLevelIndex(103, 0);
        player.MaxUnlockLevelIndex(10201);
        player.CoinsNum(500);  // as after the two first wins
        // Drops the dialogs recorded during the first boot, so later checks see just those of the
        // reloaded lobby.
        ShownDialogs::Clear();
        ReloadLobby();
    }
};

// Each tap does the step's real work: 8 opens the choice for level 3, 9 the shop, 10 the tip of
// the fourth item, 11 buys it and 12 leaves the shop. Progress goes from 3 to 4 at the end, and
// the level choice that lay under the shop is on top again.
TEST_F(ShopSequence, TheFiveStepsOpenTheShopBuyTheFourthItemAndFinishTheTutorial) {
    Tutorial& tutorial = Lobby();
    ASSERT_TRUE(tutorial.Owner().ActiveSelf());
    EXPECT_EQ(Player().GuidanecPro(), 3);
    const int coins = Player().CoinsNum();
    // The last argument is the item's index from zero, so 3 is the fourth item, the same index
    // that is used below for its level and for the saved upgrade.
    const int price = DataController::Ins()->GetNextLvPrice(1, 1, 3);

    runner_.Seconds(0.6);
    EXPECT_EQ(Lobby().guidanceTip->Content(), LocalizedUtil::T("TUTORIAL_6"));
    const engine::SceneObject* shown = TopScreen();
    // The overlay must catch taps outside the circle, or the player could open the diamond shop in
    // the middle of a step and the next step would miss its target.
    taps_.Tap(Board().ShopBtn->Owner());
    EXPECT_EQ(TopScreen(), shown) << "a tap outside the circle is caught";
    taps_.Tap(*tutorial.circleImg);  // step 8
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>()) << "level 3's";
    TapCircle();  // step 9
    ASSERT_TRUE(UI::HallOneShopBoard::Ins());
    TapCircle();  // step 10
    ASSERT_TRUE(Top<ItemUnlockTipDialog>());
    EXPECT_FALSE(Shown(tutorial.GuidanceTip)) << "step 11 has no tip";
    TapCircle();  // step 11
    EXPECT_FALSE(Top<ItemUnlockTipDialog>());
    // The anchors are indexed from zero, so step 12 uses entry 11.
    EXPECT_EQ(At(tutorial.stepPos[11]), At(UI::HallOneShopBoard::Ins()->BackBtnTran)) << "step 12 points at the back button";
    TapCircle();  // step 12

    // The item starts at level 1, and one purchase brings it to 2.
    EXPECT_EQ(Player().GetCutHallItemLevelArr(1)[3], 2);
    EXPECT_EQ(Player().CoinsNum(), coins - price);
    EXPECT_EQ(Player().saveData->CutUpgradeItemIndex(), 3);
    EXPECT_EQ(Player().GuidanecPro(), 4);
    EXPECT_TRUE(Player().IsFinishGuidance());
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    EXPECT_FALSE(UI::HallOneShopBoard::Ins());
    EXPECT_TRUE(Top<UI::LevelChoiceDialog>()) << "level 3's choice is on top again";
}

// One coin short, step 11 leaves the item's tip open, so the closing tap of step 12 takes away
// that tip and the shop stays. The guidance still counts as finished and the overlay goes, because
// otherwise it would catch the taps with which the player has to leave.
TEST_F(ShopSequence, WithTooFewCoinsStepElevenBuysNothingAndEveryScreenStaysUsable) {
    Tutorial& tutorial = Lobby();
    const int price = DataController::Ins()->GetNextLvPrice(1, 1, 3);
    // The coins are lowered after the sequence has begun, so it starts as usual and only the
    // purchase meets the shortage.
    Player().CoinsNum(price - 1);
    for (int step = 8; step <= 10; ++step) TapCircle();
    ASSERT_TRUE(Top<ItemUnlockTipDialog>());
    TapCircle();  // step 11
    EXPECT_TRUE(Top<ItemUnlockTipDialog>()) << "nothing bought: the item's tip stays";
    EXPECT_EQ(Player().GetCutHallItemLevelArr(1)[3], 1);
    EXPECT_EQ(Player().CoinsNum(), price - 1);
    TapCircle();  // step 12 closes the item's tip instead of the shop
    EXPECT_TRUE(Player().IsFinishGuidance());
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    ASSERT_TRUE(UI::HallOneShopBoard::Ins());
    EXPECT_TRUE(TopScreenIs("HallShopBoard"));

    // The player leaves by taps as after any visit: the shop, then level 3's choice; the map answers.
    taps_.Tap(*UI::HallOneShopBoard::Ins()->BackBtnTran);
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    taps_.Tap(*Top<UI::LevelChoiceDialog>()->CloseBtn);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
    taps_.Tap(Board().Level2Btn->Owner());
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    // Dividing by 100 drops the last two digits, the star, and leaves the level's key: 10201 / 100
    // = 102.
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex / 100, 102);
}

// A step whose action is missing must not stop the sequence: steps 10 and 12 log that they found
// nothing to act on, and the count goes on to the end.
TEST_F(ShopSequence, WithoutAShopStepTenLogsAndStillEndsAtTheCircleTap) {
    Tutorial& tutorial = Lobby();
    TapCircle();  // step 8
    // Cleared after step 8, because the level choice opened there adds the handler that would lead
    // to the shop; cleared earlier, it would be added again.
    tutorial.OnUpgradeBtnClick.Clear();  // as if the level choice had added nothing
    testing_support::LogCapture log;
    TapCircle();  // step 9
    TapCircle();  // step 10
    EXPECT_TRUE(log.Contains("step 10"));
    EXPECT_FALSE(Top<ItemUnlockTipDialog>());
    TapCircle();  // step 11
    TapCircle();  // step 12
    EXPECT_TRUE(log.Contains("step 12"));
    EXPECT_TRUE(Player().IsFinishGuidance());
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
}

}  // namespace

namespace {

// Names the state a station is in. Applying typeid to the state object itself gives its actual
// class rather than the declared base, and the template lets griddle and plate share the helper
// though their types differ.
template <class Station>
std::string StateOf(const Station& station) {
    return engine::TypeNames::Of(typeid(*station.Fsm()->CurrentState()));
}

// A first start: the lobby sends the new player into level 10101 with the kitchen sequence due.
class KitchenSequence : public kitchen_test::KitchenFixture {
protected:
    // Looked up on each call: the test begins in the lobby and moves to the level, so a reference
    // taken at the start would not be the level's.
    static Tutorial& Level() { return *Manager().Tutorial_; }
    static HallOneBoard& Board() { return *HallOneBoard::Ins(); }
    void TapCircle() {
        runner_.Seconds(0.6);
        taps_.Tap(*Level().circleImg);
    }
};

// Plays the first order from boot to the drink. The griddle and the plate are read by their state
// names, which shows that a tap on the circle does the real kitchen action beneath it and does not
// merely move the tutorial on.
TEST_F(KitchenSequence, FiveCircleTapsServeTheFirstOrderAndEndTheGuidance) {
    Boot();
    ASSERT_TRUE(taps_.RunUntil([] { return engine::SceneManager::ActiveScene().Name() == "Restaurant"; }, 0.3));
    EXPECT_TRUE(GlobalData::IsRunningGuidance);
    // The order of the conditions matters: the manager has to exist before its tutorial is asked,
    // and the list must not be empty when its last entry is read. The limit of 30 s leaves time
    // for a customer to walk in and sit down.
    ASSERT_TRUE(taps_.RunUntil([] { return HallSceneManager::Ins() && !Level().Calls().empty() &&
                                           Level().Calls().back() == "StartGuidanceInHall"; }, 30))
        << "a seated customer starts it";
    const engine::Vec3 anchor = At(Level().stepPos[0]);
    // The finger is checked at once, while it is still next to the anchor, 7 to the right and 7
    // down; the circle is checked after its travel, at the anchor plus the tutorial's offset.
    EXPECT_NEAR(At(Level().finger).x, anchor.x + 7, 0.5);
    EXPECT_NEAR(At(Level().finger).y, anchor.y - 7, 0.5);
    runner_.Seconds(0.6);
    EXPECT_EQ(At(Level().circleImg), anchor + Level().offset);
    EXPECT_EQ(Level().guidanceTip->Content(), LocalizedUtil::T("TUTORIAL"));

    ComalStateControl& griddle = *Board()._comalStateCtrlList.front();
    MuffinStateControl& plate = *Board()._muffinStateControls.front();
    // The maple button, the plate and the griddle are each tapped while step 1 points at the cake,
    // and both stations are read after each tap.
    for (const engine::SceneObject* outside : {Board().mapleBtn.Get(), &plate.Owner(), &griddle.Owner()}) {
        taps_.Tap(*outside);
        EXPECT_EQ(StateOf(griddle), "ComalEmptyState") << outside->Name() << ": a tap outside the circle changes no station";
        EXPECT_EQ(StateOf(plate), "MuffinEmptyState") << outside->Name();
    }
    taps_.Tap(*Level().circleImg);  // step 1: a cake on the griddle
    EXPECT_EQ(StateOf(griddle), "ComalCookingState");

    // This tap comes 0.6 s into the step, while the cake is still cooking, and must move nothing
    // to the plate. The finger is hidden meanwhile, so it does not invite a tap that would be
    // ignored.
    TapCircle();  // step 2 ignores the circle for five seconds
    EXPECT_EQ(StateOf(plate), "MuffinEmptyState");
    EXPECT_FALSE(Shown(Level().finger));
    // 0.6 + 4.5 = 5.1 s, just past the wait, so the finger is back and the next tap counts.
    runner_.Seconds(4.5);
    EXPECT_EQ(Level().guidanceTip->Content(), LocalizedUtil::T("TUTORIAL_2"));
    EXPECT_TRUE(Shown(Level().finger));
    taps_.Tap(*Level().circleImg);
    EXPECT_NE(StateOf(plate), "MuffinEmptyState") << "the cake went to the plate";
    TapCircle();  // step 3: maple
    TapCircle();  // step 4: serve
    // The plate is empty again once the dish has gone to the customer, so the same state name that
    // meant "not yet filled" before now means served.
    EXPECT_EQ(StateOf(plate), "MuffinEmptyState") << "served";
    EXPECT_TRUE(GlobalData::IsRunningGuidance);
    TapCircle();  // step 5: the drink
    EXPECT_FALSE(GlobalData::IsRunningGuidance);
    // With empty4 off and the circle hidden, the kitchen takes the player's taps again.
    EXPECT_FALSE(Level().empty4->Enabled());
    EXPECT_FALSE(Shown(Level().circleImg));
    runner_.Frames(2);
    // The lobby's sequences switch the tutorial object off at their end; the kitchen's leaves it
    // on.
    EXPECT_TRUE(Level().Owner().ActiveSelf()) << "the object stays for the lessons";
}

}  // namespace

namespace {

// The lobby after the first level was won, with the tutorial not finished: the lobby sequence runs.
class LobbySequence : public LobbyTutorial {
protected:
    // Writes one win, level 2 open without stars, and progress 1, then reloads. The lobby moves
    // the progress on to 2 when it starts the sequence, which is the value that the tests expect
    // afterwards.
    void Enter(int stamina) {
        Boot();
        inGame_ = true;
        GlobalData& player = Player();
        player.IsFinishGuidance(false);
        player.GuidanecPro(1);
        player.SetLevelIndex(101, 3);
        player.SetLevelIndex(102, 0);
        player.StaminaNum(stamina);
        ReloadLobby();
    }
};

// Step 6 opens the choice for 10201, which is key 102 and its first star, and step 7 starts that
// level. Stamina is still 5 in the level, so entering has not taken a point.
TEST_F(LobbySequence, StepsSixAndSevenChooseAndEnterTheSecondLevel) {
    Enter(5);
    EXPECT_EQ(Player().GuidanecPro(), 2);
    runner_.Seconds(0.6);
    EXPECT_EQ(At(Lobby().circleImg), At(Board().tutorial_stepPos_6)) << "step 6 points at level 2";
    taps_.Tap(*Lobby().circleImg);  // step 6
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex, 10201);
    runner_.Seconds(0.6);
    EXPECT_FALSE(Shown(Lobby().GuidanceTip)) << "step 7 has no tip";
    taps_.Tap(*Lobby().circleImg);  // step 7
    // The change of scene is not immediate; two frames let the restaurant become the active one.
    runner_.Frames(2);
    EXPECT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10201);
    EXPECT_EQ(Player().StaminaNum(), 5);
}

// Step 7 cannot enter the level and the stamina dialog opens instead. The overlay must step aside
// so that this dialog can be used, but the progress stays at 2, so the sequence is still due and
// starts again at the reload.
TEST_F(LobbySequence, WithoutStaminaStepSevenLeavesTheStaminaDialogUsableAndTheSequenceDue) {
    Enter(5);
    TapCircle();  // step 6
    // Stamina is taken away after step 6, so the level choice has opened normally and the shortage
    // is met at step 7.
    Player().StaminaNum(0);
    StaminaBtn::RemainingTime(StaminaBtn::kPeriod);  // no point comes back during the test
    TapCircle();  // step 7
    EXPECT_TRUE(TopScreenIs("StaminaDialog"));
    EXPECT_FALSE(Lobby().Owner().ActiveSelf());
    EXPECT_FALSE(Lobby().empty4->Enabled());
    EXPECT_EQ(Player().GuidanecPro(), 2);

    // The stamina dialog and the level choice close by taps, and the map answers.
    taps_.Tap(*TopScreen()->Find("CloseBtn"));
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    taps_.Tap(*Top<UI::LevelChoiceDialog>()->CloseBtn);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
    // A tap on level 2 that opens its choice shows that nothing invisible is left over the map.
    taps_.Tap(Board().Level2Btn->Owner());
    EXPECT_TRUE(Top<UI::LevelChoiceDialog>());

    ReloadLobby();
    EXPECT_TRUE(Lobby().Owner().ActiveSelf()) << "the sequence comes again at the next lobby start";
}

}  // namespace
