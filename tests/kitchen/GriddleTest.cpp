/*
 * Cooks food on griddles and checks the state machine behind them: empty, cooking, cooked, burnt
 * and back to empty. Cooking takes 5 s and burning another 14 s, both in game time, while
 * boosters, the tutorial and the level's goals change what happens on the way. Tests build
 * griddles from the template on a cleared board, start a cook by firing an event, act through real
 * taps and holds, and then read the state's class name, the board messages, the tutorial calls and
 * the dialogs. Start has to come before AddGriddle, since the griddles hang on the board of the
 * entered level.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "data/resources/UResources.h"
#include "engine/core/TypeNames.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/Template.h"
#include "framework/Callback.h"
#include "framework/GameControl.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/MuffinStateControl.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/TimerImg.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalSaveData.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Shown = ShownDialogs::Shown;
using FsmEventID = ComalStateControl::FsmEventID;

namespace {

// Restaurant one's item slot of the griddle and its cooking time's column: 5 s at item level 1.
constexpr int kGriddleSlot = 3;

// Builds the path from the root down, such as Canvas/Board/Griddle1, by asking the parent first.
// Taps find their button by this path, which is why griddles are named after their ids.
std::string PathOf(const engine::SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// A level of restaurant one with a small board of griddles made from the griddle template, side by
// side on the restaurant's board, and the plates the board has free.
class GriddleTest : public kitchen_test::KitchenFixture {
protected:
    ~GriddleTest() override {
        // The boosters and the time scale are global and would otherwise leak into the next test.
        GlobalData::IsOpenQuickCook = false;
        GlobalData::IsOpenNoFireBlack = false;
        engine::Time::SetTimeScale(1);
    }

    // Enters the level; the whole tutorial counts as finished unless said otherwise, and the burnt-food
    // lesson as shown.
    void Start(int levelId = 10101, bool tutorialDone = true) {
        // Boots only once, so a test may boot by itself first and set a booster before the level
        // starts.
        if (!GlobalData::Ins()) Boot();
        GlobalData::Ins()->IsFinishGuidance(tutorialDone);
        // Tests about the lesson must set this back to false after Start, not before.
        Saved().Guidance_BlackFood(true);
        EnterLevel(levelId, 1);
        // Needs the board, which exists only once the level is entered. The listeners join after
        // it, so messages delivered while the board's own stations are cleared away are not
        // logged.
        SetTheBoardsStationsAside();
        Messenger::AddListener(MessageId::AddComalIndex, Callback<int, int>::FromCallable([this](int group, int id) {
            messages_.push_back("add " + std::to_string(group) + " " + std::to_string(id));
        }));
        Messenger::AddListener(MessageId::RemoveComalIndex, Callback<int, int>::FromCallable([this](int group, int id) {
            messages_.push_back("remove " + std::to_string(group) + " " + std::to_string(id));
        }));
        Messenger::AddListener(MessageId::Click_Finished_Food, Callback<int>::FromCallable([this](int group) {
            messages_.push_back("finished " + std::to_string(group));
        }));
    }

    // The griddles of these tests stand alone on the board: its own griddles and plates go, so no
    // plate waits unless a test says so.
    void SetTheBoardsStationsAside() {
        HallOneBoard& board = *HallOneBoard::Ins();
        for (ComalStateControl* griddle : board._comalStateCtrlList) griddle->Destroy();
        for (MuffinStateControl* plate : board._muffinStateControls) plate->Destroy();
        // The lists go as well, or the board would keep pointers to destroyed stations. The frame
        // afterwards lets the destruction take effect.
        board._comalStateCtrlList.clear();
        board._muffinStateControls.clear();
        runner_.Frames(1);
    }

    ComalStateControl& AddGriddle(int id, int group = 1) {
        auto griddleTemplate = ZOdirid::Update::UResources::Load<engine::layout::Template>("UI/Griddle");
        engine::SceneObject* node = griddleTemplate->Instantiate(&HallOneBoard::Ins()->Owner());
        node->SetName("Griddle" + std::to_string(id));
        // Ids 1, 2 and 3 land at -100, 100 and 300, so a tap cannot reach a neighbour.
        node->GetComponent<engine::gui::LayoutRect>()->SetAnchoredPosition({-300.0f + 200.0f * static_cast<float>(id), 0});
        auto* griddle = node->AddComponent<ComalStateControl>();
        // The component is added by code, so its links to the template's child objects are made by
        // hand here.
        griddle->cooking = node->Find("Cooking")->GetComponent<engine::gui::Image>();
        griddle->cookingFinish = node->Find("CookingFinish")->GetComponent<engine::gui::Image>();
        griddle->cookingBlack = node->Find("CookingBlack")->GetComponent<engine::gui::Image>();
        griddle->buttonSelf = node->Find("Button")->GetComponent<DoubleClickButton>();
        griddle->timerImgObj = node->Find("TimerRing");
        griddle->fsmId = id;
        griddle->fsmGroupId = group;
        griddle->levelIndex = kGriddleSlot;
        griddle->sellIndex = kGriddleSlot;
        // Comes last because it reads the fields above: it registers the state machine under fsmId
        // and announces the griddle to the board. It throws if the id is already in use.
        griddle->OnInit();
        return *griddle;
    }

    // Turns seconds into whole frames at 60 a second. Rounding matters, since a product just below
    // a whole number, as 5.1 * 60 may be, would otherwise lose a frame.
    void RunFor(double seconds) { runner_.Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Half a second apart, so no two taps make a double click.
    void Tap(const ComalStateControl& griddle) {
        taps_.Tap(PathOf(griddle.Owner()) + "/Button");
        RunFor(0.5);
    }
    void Hold(const ComalStateControl& griddle, double seconds) {
        taps_.Hold(PathOf(griddle.Owner()) + "/Button", seconds);
    }
    static std::string State(const ComalStateControl& griddle) {
        // Dereferencing gives the type of the actual state object, not of its base class, so tests
        // can compare plain class names.
        return engine::TypeNames::Of(typeid(*griddle.Fsm()->CurrentState()));
    }
    static GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }
    // Sounds are kept by griddle id. Null means that the id has no sound any more, which differs
    // from a sound that is there but has stopped.
    static const engine::gui::AudioSource* Sizzle(int id) {
        const auto& sounds = UI::AudioManager::Ins()->MultipleAudio->audioDict;
        auto found = sounds.find(id);
        return found == sounds.end() ? nullptr : found->second.Get();
    }

    std::vector<std::string> messages_;
};

// Cook 5 s, burn 14 s: what the griddle is at each moment after food went on at 0.
TEST_F(GriddleTest, TimelineOfOneCook) {
    struct Case {
        const char* what;
        bool tutorialDone;
        bool quickCookAtSetUp;
        bool freePlate;
        double tapAt;  // 0 for no tap
        std::vector<std::pair<double, std::string>> states;
    };
    // Checks sit 0.1 s, or 0.05 s for quick cook, to either side of a change: with a 5 s cook and
    // a 14 s burn, cooked food is due at 5 and burnt food at 19. The last case waits a full minute
    // to show that no countdown is running at all.
    const Case cases[] = {
        {"left alone: cooked at 5, burnt at 19", true, false, false, 0,
         {{4.9, "ComalCookingState"}, {5.1, "ComalCookFinishState"}, {18.9, "ComalCookFinishState"},
          {19.1, "ComalBlackState"}}},
        {"taken at 18 with a free plate: it never burns", true, false, true, 18,
         {{18.6, "ComalEmptyState"}, {30, "ComalEmptyState"}}},
        {"tapped at 18 with no free plate: it stays and burns", true, false, false, 18,
         {{18.9, "ComalCookFinishState"}, {19.1, "ComalBlackState"}}},
        {"quick cook chosen for the level", true, true, false, 0, {{0.45, "ComalCookingState"}, {0.55, "ComalCookFinishState"}}},
        {"tutorial not finished: cooked food never burns", false, false, false, 0,
         {{5.1, "ComalCookFinishState"}, {60, "ComalCookFinishState"}}},
    };
    for (const Case& c : cases) {
        // Set before the griddle is made, because the shortened time is already taken over at
        // set-up.
        GlobalData::IsOpenQuickCook = c.quickCookAtSetUp;
        Start(10101, c.tutorialDone);
        ComalStateControl& griddle = AddGriddle(1);
        // Each case enters a new level, so the free plate has to be given to the new board.
        if (c.freePlate) HallOneBoard::Ins()->AddPlateIndex(1);
        griddle.FireEvent(FsmEventID::Transform2Cooking);
        double now = 0;
        bool tapped = false;
        for (const auto& [at, state] : c.states) {
            if (c.tapAt > 0 && !tapped && at > c.tapAt) {
                // Stops one frame short of the tap's moment. For a tap at 18 with a check at 18.6,
                // it runs to just before 18, taps, and Tap itself runs on for half a second; the
                // clock then reads 18.5 and 0.1 s remains until the check.
                RunFor(c.tapAt - now - 1.0 / 60);
                Tap(griddle);
                now = c.tapAt + 0.5;
                tapped = true;
            }
            RunFor(at - now);
            now = at;
            EXPECT_EQ(State(griddle), state) << c.what << " at " << at;
        }
        GlobalData::IsOpenQuickCook = false;
    }
}

TEST_F(GriddleTest, TheRingShowsCookingThenBurningAndTheSizzleStopsWhenCooked) {
    // The unfinished tutorial switches burning off, so the ring can be seen in its cooked state
    // without a countdown changing it.
    Start(10101, false);
    ComalStateControl& griddle = AddGriddle(1);
    TimerImg& ring = *griddle.timerImg;
    EXPECT_FALSE(griddle.timerImgObj->ActiveSelf());
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    EXPECT_TRUE(griddle.timerImgObj->ActiveSelf());
    EXPECT_TRUE(griddle.cooking->Owner().ActiveSelf());
    ASSERT_NE(Sizzle(1), nullptr);
    EXPECT_TRUE(Sizzle(1)->IsPlaying());
    RunFor(5.1);
    // Without the burn countdown the ring stays full and green.
    EXPECT_FALSE(griddle.cooking->Owner().ActiveSelf());
    EXPECT_TRUE(griddle.cookingFinish->Owner().ActiveSelf());
    EXPECT_EQ(ring.greenImg->FillAmount(), 1);
    EXPECT_TRUE(ring.timerBgGreen->Owner().ActiveSelf());
    // Stopped, but still held by the audio manager.
    EXPECT_FALSE(Sizzle(1)->IsPlaying());
    RunFor(1);
    EXPECT_EQ(Sizzle(1), nullptr);  // released half a second after the cut
}

TEST_F(GriddleTest, BoostersSwitchedDuringTheLevel) {
    // Quick cook chosen at set-up and switched off later: the cooking time stays short. It is chosen
    // once the lobby is up, as the level choice does: the lobby clears the last level's boosters.
    Boot();
    GlobalData::IsOpenQuickCook = true;
    Start();
    ComalStateControl& quick = AddGriddle(1);
    GlobalData::IsOpenQuickCook = false;
    quick.FireEvent(FsmEventID::Transform2Cooking);
    // Half a second of cooking although the booster is off again, so the time was fixed when the
    // griddle was made.
    RunFor(0.55);
    EXPECT_EQ(State(quick), "ComalCookFinishState");

    // Switched on mid-cook: the running cook keeps its 5 s, the next lasts 0.5 s.
    ComalStateControl& slow = AddGriddle(2);
    slow.FireEvent(FsmEventID::Transform2Cooking);
    RunFor(1);
    GlobalData::IsOpenQuickCook = true;
    // 4.9 s in total, just before the normal end.
    RunFor(3.9);
    EXPECT_EQ(State(slow), "ComalCookingState");
    RunFor(0.2);
    EXPECT_EQ(State(slow), "ComalCookFinishState");
    // The plate lets the tap take the food off, so that a second cook can start and pick up the
    // booster.
    HallOneBoard::Ins()->AddPlateIndex(1);
    Tap(slow);
    slow.FireEvent(FsmEventID::Transform2Cooking);
    RunFor(0.55);
    EXPECT_EQ(State(slow), "ComalCookFinishState");
    GlobalData::IsOpenQuickCook = false;

    // The super cooker spares food cooked after it is switched on; a countdown already running goes on.
    GlobalData::IsOpenNoFireBlack = true;
    ComalStateControl& spared = AddGriddle(3);
    spared.FireEvent(FsmEventID::Transform2Cooking);
    // The first griddle was cooked half a second into its cook, before the super cooker came on,
    // so its 14 s run out during this wait. The third is cooked after 5 s and has been waiting for
    // 9.
    RunFor(14);
    EXPECT_EQ(State(quick), "ComalBlackState");
    EXPECT_EQ(State(spared), "ComalCookFinishState");
    // Now 39 s after it was cooked, far beyond the 14 s that would burn it.
    RunFor(30);
    EXPECT_EQ(State(spared), "ComalCookFinishState");
}

TEST_F(GriddleTest, TheTimeScaleAtZeroFreezesCookingAndBurning) {
    Start();
    ComalStateControl& griddle = AddGriddle(1);
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    RunFor(4);
    // Frames go on running but game time does not, so the 30 s below must leave the cook at 4 s.
    engine::Time::SetTimeScale(0);
    RunFor(30);
    EXPECT_EQ(State(griddle), "ComalCookingState");
    engine::Time::SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(State(griddle), "ComalCookFinishState");
    // 13.1 s into the burn countdown, which is then frozen with less than a second to go.
    RunFor(13);
    engine::Time::SetTimeScale(0);
    RunFor(30);
    EXPECT_EQ(State(griddle), "ComalCookFinishState");
    engine::Time::SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(State(griddle), "ComalBlackState");
}

TEST_F(GriddleTest, MessagesReachTheBoardAtTheNextPump) {
    Start();
    ComalStateControl& first = AddGriddle(1, 1);
    ComalStateControl& second = AddGriddle(2, 2);
    // OnInit has already sent both messages; they wait in the queue until a frame delivers them.
    EXPECT_THAT(messages_, IsEmpty());
    runner_.Frames(1);
    EXPECT_THAT(messages_, ElementsAre("add 1 1", "add 2 2"));
    messages_.clear();
    first.FireEvent(FsmEventID::Transform2Cooking);
    second.FireEvent(FsmEventID::Transform2Cooking);
    first.FireEvent(FsmEventID::Transform2Cooking);  // ignored while cooking
    EXPECT_THAT(messages_, IsEmpty());
    runner_.Frames(1);
    EXPECT_THAT(messages_, ElementsAre("remove 1 1", "remove 2 2"));
    messages_.clear();

    // Two cooked griddles, two free plates, one tap each: two handovers.
    RunFor(5.1);
    HallOneBoard::Ins()->AddPlateIndex(1);
    HallOneBoard::Ins()->AddPlateIndex(2);
    Tap(first);
    Tap(second);
    EXPECT_EQ(State(first), "ComalEmptyState");
    EXPECT_EQ(State(second), "ComalEmptyState");
    // Taking the food reports the finished group first and the griddle as free again second. Each
    // Tap runs frames of its own, so the first griddle's pair arrives before the second is tapped.
    EXPECT_THAT(messages_, ElementsAre("finished 1", "add 1 1", "finished 2", "add 2 2"));
}

TEST_F(GriddleTest, TapsOnlyActOnCookedFoodAndTheHookActsAsATap) {
    Start();
    ComalStateControl& griddle = AddGriddle(1);
    // With a plate waiting, a tap that does nothing can only be refused because of the griddle's
    // state.
    HallOneBoard::Ins()->AddPlateIndex(1);
    Tap(griddle);
    EXPECT_EQ(State(griddle), "ComalEmptyState");
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    Tap(griddle);
    // The hook skips the pointer but not the rules: food still cooking stays where it is.
    griddle.OnButtonClick.Invoke();
    EXPECT_EQ(State(griddle), "ComalCookingState");
    RunFor(5.1);
    griddle.OnButtonClick.Invoke();
    EXPECT_EQ(State(griddle), "ComalEmptyState");
}

TEST_F(GriddleTest, BurntFoodIsClearedOnlyByAPressLongerThanASecond) {
    Start();
    ComalStateControl& griddle = AddGriddle(1);
    HallOneBoard::Ins()->AddPlateIndex(1);
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    RunFor(19.1);
    ASSERT_EQ(State(griddle), "ComalBlackState");
    EXPECT_FALSE(griddle.timerImgObj->ActiveSelf());
    Tap(griddle);
    // Just under the limit of a second, and 1.1 s is just over it. The free plate shows that burnt
    // food cannot be served by a tap either.
    Hold(griddle, 0.9);
    EXPECT_EQ(State(griddle), "ComalBlackState");
    Hold(griddle, 1.1);
    EXPECT_EQ(State(griddle), "ComalEmptyState");
    // This level does not count rubbish, so clearing costs nothing.
    EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(GriddleTest, BurnRules) {
    // The lessons are the exact tutorial calls expected, in order, and the dialogs are name and
    // argument pairs.
    struct Case {
        const char* what;
        int levelId;
        bool lessonShown;         // Guidance_BlackFood
        bool sideGoalLessonShown; // Guidance_SideGoal_BlackFood
        std::vector<std::string> lessons;
        std::vector<Shown> dialogs;
        bool clearedByTheLesson;
    };
    const Case cases[] = {
        {"first burn in level 12001: the lesson", 12001, false, false, {"StartSpecificGuidance 0", "HideTutorialItem"}, {}, true},
        {"first burn in level 12002: no lesson", 12002, false, false, {}, {}, false},
        {"black-food side goal, first time: its lesson, then the level fails", 11201, false, false,
         {"StartSpecificGuidanceSec 2", "HideTutorialItem", "HideTutorialItem"}, {{"LevelFailDialog", "false"}}, false},
        {"black-food side goal taught: the extra chance", 11201, false, true, {}, {{"ExtraChoiceDialog", "3"}}, false},
    };
    for (const Case& c : cases) {
        Start(c.levelId);
        // Overrides what Start has just set, and must do so before the food burns.
        Saved().Guidance_BlackFood(c.lessonShown);
        Saved().Guidance_SideGoal_BlackFood(c.sideGoalLessonShown);
        // The list of dialogs grows over all the cases, so only those added from here on belong to
        // this one. The tutorial's calls are compared whole, as they start afresh with the level.
        const std::size_t dialogsBefore = Dialogs().size();
        ComalStateControl& griddle = AddGriddle(1);
        griddle.FireEvent(FsmEventID::Transform2Cooking);
        RunFor(19.1);
        if (!c.lessons.empty()) EndLesson();
        engine::Time::SetTimeScale(1);  // the side-goal lesson stops the game until its dialog is closed
        runner_.Frames(2);
        EXPECT_EQ(Manager().Tutorial_->Calls(), c.lessons) << c.what;
        EXPECT_EQ(std::vector<Shown>(Dialogs().begin() + static_cast<std::ptrdiff_t>(dialogsBefore), Dialogs().end()),
                  c.dialogs)
            << c.what;
        // Only the burnt-food lesson clears the griddle; after the side-goal ones the food stays
        // burnt.
        EXPECT_EQ(State(griddle), c.clearedByTheLesson ? "ComalEmptyState" : "ComalBlackState") << c.what;
    }
    EXPECT_TRUE(Saved().Guidance_SideGoal_BlackFood());
}

TEST_F(GriddleTest, TheLessonClearsEveryBurntGriddle) {
    Start();
    Saved().Guidance_BlackFood(false);
    std::vector<ComalStateControl*> griddles{&AddGriddle(1), &AddGriddle(2), &AddGriddle(3)};
    griddles[0]->FireEvent(FsmEventID::Transform2Cooking);
    griddles[1]->FireEvent(FsmEventID::Transform2Cooking);
    // Gives the first two a head start of 5.1 s. When they burn at 19 s, the third has had about
    // 14 s, so it is cooked but not yet burnt and must be left alone.
    RunFor(5.1);
    griddles[2]->FireEvent(FsmEventID::Transform2Cooking);
    griddles[0]->Fsm()->FireEvent(griddles[0], 0);  // nothing accepts event 0
    // The lesson's button clears burnt food only, so nothing happens to food that is merely
    // cooked.
    Manager().Tutorial_->OnBlackFoodBtnClick.Invoke();
    EXPECT_EQ(State(*griddles[0]), "ComalCookFinishState");
    RunFor(14);  // both burn in the same frame; the first burn starts the lesson, which clears both
    EndLesson();
    runner_.Frames(2);
    EXPECT_EQ(State(*griddles[0]), "ComalEmptyState");
    EXPECT_EQ(State(*griddles[1]), "ComalEmptyState");
    EXPECT_EQ(State(*griddles[2]), "ComalCookFinishState");
    EXPECT_TRUE(Saved().Guidance_BlackFood());
}

TEST_F(GriddleTest, ClearingInARubbishLevelOffersTheExtraChanceEveryTime) {
    Start(11501);
    ComalStateControl& griddle = AddGriddle(1);
    // Two rounds, because the offer must not be limited to the first clearing.
    for (int burn = 0; burn < 2; ++burn) {
        griddle.FireEvent(FsmEventID::Transform2Cooking);
        RunFor(19.1);
        Hold(griddle, 1.1);
        // The griddle is already empty while the dialog is open, whatever the player answers.
        EXPECT_EQ(State(griddle), "ComalEmptyState");
        ASSERT_TRUE(Showing<ExtraChoiceDialog>());
        Showing<ExtraChoiceDialog>()->OnOKBtnClick();  // the level runs on
        runner_.Frames(1);
    }
    EXPECT_EQ(Dialogs(), (std::vector<Shown>{{"ExtraChoiceDialog", "2"}, {"ExtraChoiceDialog", "2"}}));
}

TEST_F(GriddleTest, TheBinFlightsLandingDropsTheGriddlesTapListeners) {
    Start();
    ComalStateControl& griddle = AddGriddle(1);
    int taps = 0;
    // An extra listener on the griddle's own button, used to see when the button's listeners are
    // removed.
    griddle.buttonSelf->Clicked().Add([&taps] { ++taps; });
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    RunFor(19.1);
    Hold(griddle, 1.1);
    EXPECT_EQ(taps, 1);  // the release that ended the long press is a tap
    // Long enough for the flight to the bin, about 0.3 s, to land. Its end removes the listeners,
    // this one included, so the tap below is no longer counted.
    RunFor(0.5);
    Tap(griddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(GriddleTest, AZeroCookFinishesAtTheNextTweenUpdate) {
    Start();
    ComalStateControl& griddle = AddGriddle(1);
    // Overwrites the time taken at set-up, so it must follow AddGriddle and precede the event.
    griddle.cookingTime = 0;
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    // Even a cook of no length does not finish inside FireEvent; it needs a frame to move on, so
    // callers see the cooking state first.
    EXPECT_EQ(State(griddle), "ComalCookingState");
    runner_.Frames(1);
    EXPECT_EQ(State(griddle), "ComalCookFinishState");
}

TEST_F(GriddleTest, ADuplicateIdIsRefusedAndTheSceneEndShutsTheMachineDown) {
    Start();
    ComalStateControl& griddle = AddGriddle(4);
    griddle.FireEvent(FsmEventID::Transform2Cooking);
    // Caught by hand because the text matters too: it names the machine by its type and id.
    try {
        AddGriddle(4);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Already exist FSM 'ComalStateControl.4'.");
    }
    // The refused duplicate must not have removed the machine that held the id first.
    EXPECT_TRUE(GameControl::FsmManager()->HasFsm<ComalStateControl>("4"));
    // Leaving the level has to free the id, or the next level's griddle 4 would be refused as a
    // duplicate.
    engine::SceneManager::LoadScene("Lobby");
    runner_.Frames(2);
    EXPECT_FALSE(GameControl::FsmManager()->HasFsm<ComalStateControl>("4"));
}

}  // namespace
