/*
 * Plays restaurant one's board on a headless engine and checks how item levels, unlock flags, taps
 * and state events change its griddles, plates and drink machine. Start writes item levels and
 * table edits before it loads the level, so the board is set up from them. Taps or directly fired
 * events then drive the stations, and the tests read back state type names, shown layers, dialogs,
 * voices and coins. Time moves only as frames are run, so the waits between steps are part of what
 * is tested. Two tests leave the play to a scripted player, and the last inspects the board
 * template without entering a level.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardTemplateCheck.h"
#include "KitchenFixture.h"
#include "data/json/JToken.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/Button.h"
#include "engine/tween/Tweens.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/MuffinStateControl.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/SwitchImgByLevel.h"
#include "kitchen/TimerImg.h"
#include "kitchen/TopBar.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenScale.h"
#include "kitchen/LevelSucceedDialog.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"

namespace {

using FsmEventID = ComalStateControl::FsmEventID;
using Shown = ShownDialogs::Shown;
using testing::ElementsAre;
using testing::IsEmpty;

// Restaurant one's item slots: cake batter, juice, drink machine, griddles, plates, then maple,
// mayonnaise, strawberry jam and cheese.
std::vector<int> Levels(int drinkMachine = 1, int griddles = 1, int plates = 1) {
    // Only slots 2, 3 and 4 vary; Levels(1, 3, 1) gives {1, 1, 1, 3, 1, 1, 1, 1, 1}.
    return {1, 1, drinkMachine, griddles, plates, 1, 1, 1, 1};
}

class HallOneTest : public kitchen_test::KitchenFixture {
protected:
    // The time scale is static engine state, so it goes back to 1 here; otherwise a value left by
    // one level would stretch or stop the frames of the next test.
    ~HallOneTest() override { engine::Time::SetTimeScale(1); }

    // Enters level 10101 with the tutorial finished and its lessons seen, at the given item levels,
    // the level tables changed by the edits first.
    void Start(const std::vector<int>& levels = Levels(),
               const std::vector<std::function<std::string(std::string)>>& edits = {}) {
        // Does nothing when the test has booted already, so a test may call Boot, change saved
        // flags or tables, and then Start. Calling Start again in the same test loads the level
        // anew, which is how the table-driven tests get a new board for each case.
        Boot();
        Player().IsFinishGuidance(true);
        Saved().Guidance_BlackFood(true);
        Saved().Guidance_FinishFood(true);
        Player().ChangeCutHallItemLevel(1, levels);
        // Each edit works on the text the previous one left, and edits from an earlier Start in
        // the same test stay in force. A test that loops over cases therefore has to set its cell
        // in every case.
        for (const auto& edit : edits) EditLevelTable(edit);
        EnterLevel(10101, 1);
    }

    static HallOneBoard& Board() { return *HallOneBoard::Ins(); }
    static GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }
    // Looks the plate up by fsmId, not by list position, because the list starts at the last child
    // and its order says nothing about ids. An unknown id throws, so the test fails there instead
    // of using a null plate.
    static MuffinStateControl& Plate(int id) {
        for (MuffinStateControl* plate : Board()._muffinStateControls)
            if (plate->fsmId == id) return *plate;
        throw std::invalid_argument("no plate " + std::to_string(id));
    }
    static ComalStateControl& Griddle(int id) {
        for (ComalStateControl* griddle : Board()._comalStateCtrlList)
            if (griddle->fsmId == id) return *griddle;
        throw std::invalid_argument("no griddle " + std::to_string(id));
    }
    template <class Station>
    static std::string State(const Station& station) {
        // typeid of the dereferenced state gives its dynamic type, so the name is that of the
        // concrete state, such as "MuffinEmptyState", and not of a common base.
        return engine::TypeNames::Of(typeid(*station.Fsm()->CurrentState()));
    }
    static bool Shows(const engine::Handle<engine::gui::Image>& layer) { return layer->Owner().ActiveSelf(); }

    // Rounds to whole frames of 1/60 s: 0.45 s is 27 frames. Plain truncation could drop a frame
    // when the product lands just below a whole number.
    void RunFor(double seconds) { runner_.Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Half a second apart, so no two taps make a double click.
    void Tap(const engine::SceneObject& object) {
        taps_.Tap(object);
        RunFor(0.5);
    }
    void Tap(const engine::Handle<engine::SceneObject>& object) { Tap(*object); }
    void TapPlate(int id) {
        taps_.Tap(Plate(id).buttonSelf->Owner());
        RunFor(0.5);
    }
    // A plain cake on the plate, as a griddle's handover gives it.
    static void Cake(int id) { Plate(id).FireEvent(FsmEventID::SwitchToPlate); }
    // Taking the shots also removes them from the source. Tests call this once and drop the result
    // just before the stretch they check, so that only clips played since then are compared.
    static std::vector<std::string> Voices() {
        std::vector<std::string> clips;
        for (const auto& shot : UI::AudioManager::Ins()->VoicePlayer->Source()->TakeOneShots())
            clips.push_back(shot.clip->Name());
        return clips;
    }
};

}  // namespace

// A station slot at level n opens n + 1 stations, taken from the last child backwards: level 1
// gives children 3 and 2, level 3 gives 3, 2, 1 and 0. The two slots are raised separately to show
// that neither changes the other's count.
TEST_F(HallOneTest, ItemLevelsGiveTheLastChildrenAsStations) {
    struct Case {
        const char* what;
        std::vector<int> levels;
        std::vector<std::size_t> griddleChildren;  // list order
        std::vector<std::size_t> plateChildren;
    };
    const Case cases[] = {
        {"level 1 at slots 3 and 4", Levels(1, 1, 1), {3, 2}, {3, 2}},
        {"level 3 at slot 3", Levels(1, 3, 1), {3, 2, 1, 0}, {3, 2}},
        {"level 2 at slot 4", Levels(1, 1, 2), {3, 2}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        Start(c.levels);
        // Fetched after Start, since each case loads the scene again and a reference from the case
        // before would point at the old board.
        HallOneBoard& board = Board();
        // The sizes are asserted, not just expected, because the loops below index the lists by
        // the expected counts.
        ASSERT_EQ(board._comalStateCtrlList.size(), c.griddleChildren.size()) << c.what;
        ASSERT_EQ(board._muffinStateControls.size(), c.plateChildren.size()) << c.what;
        for (std::size_t k = 0; k < c.griddleChildren.size(); ++k)
            EXPECT_EQ(&board._comalStateCtrlList[k]->Owner(), board.comalsTrans->Child(c.griddleChildren[k])) << c.what;
        for (std::size_t k = 0; k < c.plateChildren.size(); ++k)
            EXPECT_EQ(&board._muffinStateControls[k]->Owner(), board.platesTrans->Child(c.plateChildren[k])) << c.what;
        for (std::size_t child = 0; child < 4; ++child) {
            // With two griddles the bound is 4 - 2 = 2, so hub children 2 and 3 are active while 0
            // and 1 are hidden. The hub's children have to match the opened stations index by
            // index.
            const bool griddle = child >= 4 - c.griddleChildren.size();
            const bool plate = child >= 4 - c.plateChildren.size();
            EXPECT_EQ(board.ComalHub->Child(child)->ActiveSelf(), griddle) << c.what << ", griddle child " << child;
            EXPECT_EQ(board.PlatesHub->Child(child)->ActiveSelf(), plate) << c.what << ", plate child " << child;
        }
        for (MuffinStateControl* plate : board._muffinStateControls) EXPECT_EQ(State(*plate), "MuffinEmptyState");
        // Read this against its name: true is expected while plates are free, and the handover
        // test expects false once both plates hold food.
        EXPECT_TRUE(board.IsPlatePosFull());
    }
}

TEST_F(HallOneTest, ButtonsGoToTheWaitingPlateWithTheSmallestId) {
    // Every topping unlocked, so every button shows.
    Boot();
    // Nine ones, one for each item slot. The row has to be in place before Start, because the item
    // objects are switched when the level is set up.
    EditTable(&DataController::levelUnlockConfig, TableRow("restaurant_1", 10101, std::vector<int>(9, 1)));
    Start(Levels(1, 1, 3));
    // Plates 3 and 1 hold plain cakes, 3 first; plate 2 stays empty.
    Cake(3);
    Cake(1);
    // Both cakes could take maple. Plate 1 gets it although plate 3 was filled first, so the id
    // decides and not the order of arrival.
    Tap(Board().mapleBtn);
    EXPECT_EQ(State(Plate(1)), "MuffinWithMapleState");
    EXPECT_EQ(State(Plate(3)), "MuffinOriginalState");
    Tap(Board().mapleBtn);
    EXPECT_EQ(State(Plate(3)), "MuffinWithMapleState");
    Tap(Board().cheeseBtn);
    EXPECT_EQ(State(Plate(1)), "MuffinWithMapleAndCheeseState");
    EXPECT_EQ(State(Plate(3)), "MuffinWithMapleState");
    // Plate 1 already has its cheese and no longer waits, so the same button now passes on to
    // plate 3.
    Tap(Board().cheeseBtn);
    EXPECT_EQ(State(Plate(3)), "MuffinWithMapleAndCheeseState");
    Tap(Board().cheeseBtn);  // nobody waits for cheese any more
    EXPECT_EQ(State(Plate(2)), "MuffinEmptyState");

    // Strawberry jam needs mayonnaise first: with only a plain cake waiting it does nothing.
    Cake(2);
    Tap(Board().strawberryJamBtn);
    EXPECT_EQ(State(Plate(2)), "MuffinOriginalState");
    Tap(Board().mayonnaiseBtn);
    EXPECT_EQ(State(Plate(2)), "MuffinWithMayonnaiseState");
    // The same tap that did nothing on the plain cake now works, because the plate has reached the
    // mayonnaise state.
    Tap(Board().strawberryJamBtn);
    EXPECT_EQ(State(Plate(2)), "MuffinWithMayonnaiseAndStrawberryState");
}

TEST_F(HallOneTest, CakesGoFromTheGriddlesToFreePlatesOnly) {
    Start();
    std::vector<int> handovers;
    // Records the number sent with every handover message, so the test can tell one handover from
    // two.
    Messenger::AddListener(MessageId::Click_Finished_Food,
                           Callback<int>::FromCallable([&handovers](int group) { handovers.push_back(group); }));
    Tap(Board().cakeBtn);
    Tap(Board().cakeBtn);
    EXPECT_EQ(State(Griddle(1)), "ComalCookingState");
    EXPECT_EQ(State(Griddle(2)), "ComalCookingState");
    Tap(Board().cakeBtn);  // both busy: nothing
    // The cake started first has then cooked for about 6.5 s: three taps with half a second after
    // each, plus these 5 s. That must be long enough to finish, yet leave the cake on griddle 1
    // still good when it is tapped and checked below.
    RunFor(5);
    Tap(Griddle(2).buttonSelf->Owner());
    EXPECT_EQ(State(Griddle(2)), "ComalEmptyState");
    EXPECT_EQ(State(Plate(1)), "MuffinOriginalState") << "the free plate with the smallest id";
    // Fills the second plate directly, so the cake on griddle 1 has nowhere to go.
    Cake(2);
    EXPECT_FALSE(Board().IsPlatePosFull());
    Tap(Griddle(1).buttonSelf->Owner());
    EXPECT_EQ(State(Griddle(1)), "ComalCookFinishState") << "no free plate: the cake stays";
    // The refused tap on griddle 1 sends no message, so only the 1 from the first handover is
    // recorded.
    EXPECT_THAT(handovers, ElementsAre(1));
}

TEST_F(HallOneTest, UnlockFlagsSwitchTheItemObjects) {
    // Level 10101's row holds three flags: shown, hidden and shown (any flag above 0 shows); the
    // objects beyond the row keep the template's state (shown).
    Boot();
    EditTable(&DataController::levelUnlockConfig, TableRow("restaurant_1", 10101, {1, 0, 2}));
    Start();
    const std::vector<bool> expected{true, false, true, true, true, true, true, true, true};
    ASSERT_EQ(Board().HallObjs.size(), expected.size());
    for (std::size_t slot = 0; slot < expected.size(); ++slot)
        EXPECT_EQ(Board().HallObjs[slot]->ActiveSelf(), expected[slot]) << "slot " << slot;

    // The new row replaces the three-flag row completely and covers all nine slots. Slot 5 is the
    // last one shown and slot 6 the first one hidden, so the two checks sit on either side of the
    // boundary. Start then loads a new board that reads these flags.
    EditTable(&DataController::levelUnlockConfig, TableRow("restaurant_1", 10101, {1, 1, 1, 1, 1, 1, 0, 0, 0}));
    Start();
    EXPECT_FALSE(Board().HallObjs[6]->ActiveSelf()) << "mayonnaise is still locked";
    EXPECT_TRUE(Board().HallObjs[5]->ActiveSelf());
}

// The price grows with each layer by the value of that item at its own level: 10 for the batter,
// 10 + 6 = 16 with maple, 16 + 6 = 22 with cheese. The dish number names the combination: 0 is the
// plain cake, 1 maple, 3 maple with cheese, and -1 an empty plate. Orders elsewhere in these tests
// ask for dishes by the same numbers.
TEST_F(HallOneTest, APlateStacksItsLayersAndPricesItsDish) {
    // Cake batter at level 2 (10), maple at 3 (6), cheese at 1 (6).
    Start({2, 1, 1, 1, 1, 3, 1, 1, 1});
    MuffinStateControl& plate = Plate(1);
    struct Step {
        FsmEventID event;
        const char* state;
        int dish;
        int price;
    };
    const Step steps[] = {
        {FsmEventID::SwitchToPlate, "MuffinOriginalState", 0, 10},
        {FsmEventID::PlateMuffinTransformWithMaple, "MuffinWithMapleState", 1, 16},
        {FsmEventID::GOTOMapleAndCheeseState, "MuffinWithMapleAndCheeseState", 3, 22},
    };
    // The steps build on each other: the plate is not emptied between them, so their order
    // matters.
    for (const Step& step : steps) {
        plate.FireEvent(step.event);
        EXPECT_EQ(State(plate), step.state);
        EXPECT_EQ(plate.cutStateId, step.dish);
        EXPECT_EQ(plate.cutStateTotalPrice, step.price);
    }
    EXPECT_TRUE(Shows(plate.originalImg));
    EXPECT_TRUE(Shows(plate.mappleImg));
    EXPECT_TRUE(Shows(plate.cheeseImg));
    EXPECT_FALSE(Shows(plate.mayonnaiseImg));
    EXPECT_FALSE(Shows(plate.strawberryJamImg));
    plate.FireEvent(FsmEventID::PlateToEmptyState);
    EXPECT_EQ(plate.cutStateId, -1);
    for (const auto* layer : {&plate.originalImg, &plate.mappleImg, &plate.cheeseImg}) EXPECT_FALSE(Shows(*layer));
}

// For each state, fires events that the state has no transition for and expects it to stay put.
// The maple row includes FlyToOrderPanel, which the mayonnaise state does act on, as the flight
// test shows.
TEST_F(HallOneTest, APlateIgnoresEventsOutsideItsStates) {
    Start();
    MuffinStateControl& plate = Plate(1);
    struct Case {
        std::vector<FsmEventID> toReach;
        const char* state;
        std::vector<FsmEventID> ignored;
    };
    const Case cases[] = {
        {{}, "MuffinEmptyState",
         {FsmEventID::PlateMuffinTransformWithMaple, FsmEventID::PlateMuffinTransformWithMayonnaise,
          FsmEventID::GOTOMapleAndCheeseState, FsmEventID::GOTOMayonnaiseAndStrawberryState, FsmEventID::PlateToEmptyState}},
        {{FsmEventID::SwitchToPlate}, "MuffinOriginalState",
         {FsmEventID::SwitchToPlate, FsmEventID::GOTOMapleAndCheeseState, FsmEventID::GOTOMayonnaiseAndStrawberryState}},
        {{FsmEventID::SwitchToPlate, FsmEventID::PlateMuffinTransformWithMaple}, "MuffinWithMapleState",
         {FsmEventID::PlateMuffinTransformWithMayonnaise, FsmEventID::GOTOMayonnaiseAndStrawberryState,
          FsmEventID::FlyToOrderPanel}},
        {{FsmEventID::SwitchToPlate, FsmEventID::PlateMuffinTransformWithMayonnaise}, "MuffinWithMayonnaiseState",
         {FsmEventID::PlateMuffinTransformWithMaple, FsmEventID::GOTOMapleAndCheeseState}},
        {{FsmEventID::SwitchToPlate, FsmEventID::PlateMuffinTransformWithMaple, FsmEventID::GOTOMapleAndCheeseState},
         "MuffinWithMapleAndCheeseState",
         {FsmEventID::PlateMuffinTransformWithMayonnaise, FsmEventID::GOTOMayonnaiseAndStrawberryState,
          FsmEventID::SwitchToPlate}},
    };
    for (const Case& c : cases) {
        // One plate serves all cases, so it is emptied first. In the first case it is empty
        // already and the event changes nothing, which that case also checks.
        plate.FireEvent(FsmEventID::PlateToEmptyState);
        for (FsmEventID event : c.toReach) plate.FireEvent(event);
        // The vector is the target that FlyToOrderPanel carries; the other events are simply given
        // the same argument.
        for (FsmEventID event : c.ignored) plate.FireEvent(event, engine::Vec3{});
        EXPECT_EQ(State(plate), c.state);
    }
}

TEST_F(HallOneTest, AMayonnaiseCakeFliesOutAndEmpties) {
    Start();
    MuffinStateControl& plate = Plate(1);
    Cake(1);
    plate.FireEvent(FsmEventID::PlateMuffinTransformWithMayonnaise);
    plate.FireEvent(FsmEventID::FlyToOrderPanel, engine::Vec3{100, 200, 0});
    // The flight takes time: after 0.45 s the plate is still in its mayonnaise state, and after
    // 0.45 + 0.75 = 1.2 s it has emptied itself without a further event.
    RunFor(0.45);
    EXPECT_EQ(State(plate), "MuffinWithMayonnaiseState");
    RunFor(0.75);
    EXPECT_EQ(State(plate), "MuffinEmptyState");
    // The content must return to its origin, or the next cake on this plate would appear where the
    // last one had flown to.
    EXPECT_EQ(plate.content->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "put back on emptying";
}

// Holding a plate's button empties it, and in a level whose side goal is 2 this also counts
// against the player. The cases differ in side goal, in whether the lesson was seen and in whether
// there is food at all.
TEST_F(HallOneTest, ALongPressThrowsTheFoodAway) {
    struct Case {
        const char* what;
        int sideGoal;
        bool lessonSeen;
        bool food;
        std::vector<Shown> dialogs;
        std::vector<std::string> lessons;
    };
    const Case cases[] = {
        {"no side goal", 0, false, true, {}, {}},
        {"rubbish, lesson not seen: the lesson, then fail", 2, false, true, {{"LevelFailDialog", "false"}},
         {"StartSpecificGuidanceSec 4", "HideTutorialItem", "HideTutorialItem"}},
        {"rubbish, lesson seen: the extra chance", 2, true, true, {{"ExtraChoiceDialog", "2"}}, {}},
        {"an empty plate in a rubbish level: nothing", 2, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        // Boots before Start so that the saved lesson flag can be written before the level is
        // entered.
        Boot();
        Saved().Guidance_SideGoal_Rubbish(c.lessonSeen);
        Start(Levels(), {LevelCell("levelOutSide", 10101, 3, c.sideGoal)});
        // The record of shown dialogs is static and would carry over from the previous case. It is
        // cleared after Start, so dialogs from entering the level do not count either.
        ShownDialogs::Clear();
        const int coins = Manager().OrderCanvas_->TopBar_->GameoverCoinNum();
        if (c.food) Cake(1);
        // An order wants the plain cake, so a tap that served would show.
        Manager().OrdersGenerator_->ShowOrderContent(1, {0});
        taps_.Hold(Plate(1).buttonSelf->Owner(), 1.2);
        RunFor(1.5);
        // The lesson waits for the player, so it is ended here as a player would end it; the fail
        // dialog is checked after that.
        if (!c.lessons.empty()) EndLesson();
        EXPECT_EQ(State(Plate(1)), "MuffinEmptyState") << c.what;
        EXPECT_EQ(Manager().OrderCanvas_->TopBar_->GameoverCoinNum(), coins) << c.what << ": the release serves nothing";
        // A hold on an empty plate must not count as a long press, so the flag follows the food.
        EXPECT_EQ(Plate(1).IsTriggerLongPress, c.food) << c.what;
        EXPECT_EQ(Dialogs(), c.dialogs) << c.what;
        EXPECT_EQ(Manager().Tutorial_->Calls(), c.lessons) << c.what;
        // The flag ends true if it was set before or if the lesson has just been shown. With no
        // side goal, or with an empty plate, it stays false and the lesson is still to come.
        EXPECT_EQ(Saved().Guidance_SideGoal_Rubbish(), c.lessonSeen || !c.lessons.empty()) << c.what;
    }
}

// The order asks for dish 1, the maple cake. A plain cake is dish 0, so the first tap leaves it;
// adding maple turns it into dish 1, and the same tap then serves it.
TEST_F(HallOneTest, UnwantedFoodStaysOnItsPlate) {
    Start();
    Cake(1);
    Manager().OrdersGenerator_->ShowOrderContent(1, {1});
    TapPlate(1);
    EXPECT_EQ(State(Plate(1)), "MuffinOriginalState");
    Plate(1).FireEvent(FsmEventID::PlateMuffinTransformWithMaple);
    TapPlate(1);
    RunFor(1);
    EXPECT_EQ(State(Plate(1)), "MuffinEmptyState") << "served, then emptied by the board at the next pump";
}

TEST_F(HallOneTest, TheDrinkMachineFillsAllItsCupsTogether) {
    // Machine level 3: three cups, 4 s a fill.
    Start(Levels(3));
    DrinkStateControl& machine = *Board().DrinkStateControl_;
    auto cup = [&machine](int k) -> engine::SceneObject& { return *machine.JuicesTransforms.at(static_cast<std::size_t>(k)); };
    // Looks at both pictures, so a cup that shows its full and empty images together does not pass
    // as full.
    auto full = [&cup](int k) { return cup(k).Find("FillImg")->ActiveSelf() && !cup(k).Find("EmptyImg")->ActiveSelf(); };
    auto tappable = [&cup](int k) { return cup(k).GetComponent<engine::gui::Button>()->IsInteractable(); };
    ASSERT_EQ(machine.cutActiveDrink.size(), 3u);
    EXPECT_EQ(machine.makingDrinkTime, 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(cup(k).ActiveSelf());
        EXPECT_FALSE(full(k));
        EXPECT_FALSE(tappable(k));
    }
    // Drops the clips played while the level was starting, so that the check after the fill sees
    // only the sound of its end.
    Voices();
    // Makes 232 frames, which with the two from entering the level add up to 234, or 3.9 s: just
    // short of the 4 s fill. The next 0.2 s cross that mark.
    RunFor(3.9 - 2.0 / 60);  // the level ran two frames before the test began
    EXPECT_FALSE(full(0));
    RunFor(0.2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(full(k)) << k;
        EXPECT_TRUE(tappable(k)) << k;
    }
    EXPECT_THAT(Voices(), ElementsAre("DrinkEnd"));
    EXPECT_FALSE(machine.timerImg->Owner().ActiveSelf());

    // An unwanted cup stays full.
    Tap(cup(2));
    EXPECT_TRUE(full(2));

    // Cups served at 10 and 12 s are full again when the first fill ends at 14; the second ends at 16.
    Manager().OrdersGenerator_->ShowOrderContent(1, {5});
    Manager().OrdersGenerator_->ShowOrderContent(2, {5});
    // The level stands at about 4.6 s here, 4.1 s plus the half second after the tap on cup 2, so
    // this wait brings it to 10 s.
    RunFor(10 - 4.6);
    Voices();
    // Taps without the usual half-second pause, both to see the cup empty at once and to keep the
    // timeline exact.
    taps_.Tap(cup(0));
    EXPECT_FALSE(full(0));
    EXPECT_FALSE(tappable(0));
    EXPECT_TRUE(machine.timerImg->Owner().ActiveSelf());
    EXPECT_THAT(Voices(), ElementsAre("DrinkMaking"));
    RunFor(2);
    taps_.Tap(cup(1));
    EXPECT_FALSE(full(1));
    // Brings the level to 13.9 s, just before the fill begun at 10 s ends; the next 0.2 s pass its
    // end at 14 s. Cup 1, emptied at 12 s, is filled with it after only 2 s.
    RunFor(1.9);
    EXPECT_FALSE(full(0));
    RunFor(0.2);
    EXPECT_TRUE(full(0));
    EXPECT_TRUE(full(1)) << "refilled by the earlier fill";
    // Stops at about 15.9 s and drops the sound of the first fill, so the DrinkEnd heard at 16 s
    // can only belong to the second one, although no cup was left to fill.
    RunFor(1.8);
    Voices();
    RunFor(0.2);
    EXPECT_THAT(Voices(), ElementsAre("DrinkEnd")) << "the second fill ends too";
}

TEST_F(HallOneTest, TheMachineLogsItsLevel) {
    // Created before Start, since the line is logged while the level is being set up.
    testing_support::LogCapture log;
    Start(Levels(2));
    EXPECT_TRUE(log.Contains("饮料机等级:2"));
}

// A small level played through by the scripted player's taps: orders "1|0", a plain cake worth 10
// and maple worth 5, a coin goal of 20 and 5 diamonds.
TEST_F(HallOneTest, AFixtureLevelIsWonByTapsAndPays) {
    Boot();
    // LevelCell matches a row by its first cell, which in this price table is the item level 1 and
    // not a level id. The column is the slot plus one, so column 1 is the batter and column 6 the
    // maple.
    EditTable(&DataController::ItemLvPriceValueImgConfig,
              [](std::string text) { return LevelCell("NumberContent_1", 1, 6, 5)(LevelCell("NumberContent_1", 1, 1, 10)(text)); });
    Start(Levels(), {LevelCell("restaurant_1", 10101, 9, std::string("1|0")), LevelCell("levelOutSide", 10101, 4, 20),
                     LevelCell("levelOutSide", 10101, 7, 5)});
    // Read after the level is entered and before play begins, so that the differences below are
    // exactly what the level paid.
    const int coins = Player().CoinsNum();
    const int diamonds = Player().DiamondNum();
    levelbot::LevelBot bot(runner_);
    const levelbot::Outcome outcome = bot.Play(120);
    ASSERT_TRUE(outcome.won) << outcome.why;
    EXPECT_EQ(outcome.dishes, 2);
    // The maple cake brings 10 + 5 = 15 and the plain one 10, which makes 25 and passes the goal
    // of 20. All 25 are paid out, not just the goal.
    EXPECT_EQ(outcome.coins, 25);
    EXPECT_EQ(Player().CoinsNum(), coins + 25);
    EXPECT_EQ(Player().DiamondNum(), diamonds + 5);
    Dictionary<int> stars = Player().LevelCellInfoDict();
    EXPECT_EQ(stars.At(101), 1);
    EXPECT_EQ(stars.At(102), 0);
    Tap(Showing<LevelSucceedDialog>()->closeBtn);
    runner_.Frames(3);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

// Changes no table, so the level is played with its own orders and prices. The coins are therefore
// checked against the goal as a lower bound, not as an exact sum.
TEST_F(HallOneTest, TheFirstLevelIsWonWithSeedOne) {
    Start();
    levelbot::LevelBot bot(runner_);
    const levelbot::Outcome outcome = bot.Play(180);
    EXPECT_TRUE(outcome.won) << outcome.why;
    EXPECT_GE(outcome.coins, 25) << "the coin goal";
    EXPECT_EQ(outcome.lost, 0);
}

// Checks the template alone, so a missing part is reported by station or slot here instead of
// surfacing as a failure in the middle of a played level.
TEST_F(HallOneTest, TheBoardTemplateHoldsEveryStationItNeeds) {
    Boot();
    const engine::SceneObject& root = kitchen_test::InstantiateBoard("UI/HallOneBoard");
    const HallOneBoard& board = *root.GetComponent<HallOneBoard>();
    kitchen_test::ExpectUniquePositiveIds<ComalStateControl>(root, "griddles");
    kitchen_test::ExpectUniquePositiveIds<MuffinStateControl>(root, "plates");
    kitchen_test::ExpectGriddlesBound(root);
    kitchen_test::ExpectDrinkMachineBound(board.DrinkStateControl_.Get());
    // One more station than the highest item level, in matching child order.
    ASSERT_TRUE(board.ComalHub && board.comalsTrans && board.PlatesHub && board.platesTrans);
    // Four children are needed because a station slot at level 3 opens 3 + 1 stations. The hubs
    // must have the same number of children, since a station and its hub object are paired by
    // index.
    EXPECT_GE(board.comalsTrans->ChildCount(), 4u);
    EXPECT_GE(board.platesTrans->ChildCount(), 4u);
    EXPECT_EQ(board.ComalHub->ChildCount(), board.comalsTrans->ChildCount());
    EXPECT_EQ(board.PlatesHub->ChildCount(), board.platesTrans->ChildCount());
    for (const engine::SceneObject* station : board.comalsTrans->Children())
        EXPECT_TRUE(station->GetComponent<ComalStateControl>()) << station->Name();
    for (const engine::SceneObject* station : board.platesTrans->Children()) {
        const MuffinStateControl* plate = station->GetComponent<MuffinStateControl>();
        ASSERT_TRUE(plate) << station->Name();
        EXPECT_TRUE(plate->originalImg && plate->mayonnaiseImg && plate->mappleImg && plate->strawberryJamImg &&
                    plate->cheeseImg && plate->buttonSelf && plate->content && plate->twAlpha && plate->twScale)
            << station->Name();
    }
    // An item object per slot, each showing its picture by level.
    ASSERT_EQ(board.HallObjs.size(), Levels().size());
    for (std::size_t slot = 0; slot < board.HallObjs.size(); ++slot) {
        ASSERT_TRUE(board.HallObjs[slot]) << slot;
        const auto* picture = board.HallObjs[slot]->GetComponent<SwitchImgByLevel>();
        ASSERT_TRUE(picture) << slot;
        // The picture finds its item level through this index, so an index that differs from the
        // slot would show another item's picture.
        EXPECT_EQ(picture->itemIndex, static_cast<int>(slot));
    }
}
