/*
 * Exercises the boards of restaurants 2 to 4 in a running headless game: griddles, trays, dosings,
 * side machines, prices and serving. Start boots the game, saves the item levels, edits the level
 * tables and enters a level. After that the tests tap scene buttons or fire events straight at a
 * tray's state machine. Stations report to the board by messages that arrive at the next pump, so
 * a frame runs between a state change and a check of the board's lists. Dishes are read from
 * cutStateId, prices from the change in earned coins.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardTemplateCheck.h"
#include "KitchenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/SwitchImgByLevel.h"
#include "kitchen/TopBar.h"
#include "kitchen/TrayStateControl.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"

namespace {

using FsmEventID = ComalStateControl::FsmEventID;
using Shown = ShownDialogs::Shown;
using testing::ElementsAre;

// Every item of a restaurant at level 1, with the given slots changed.
std::vector<int> Levels(int hall, std::vector<std::pair<int, int>> changed = {}) {
    // Indexed by restaurant number, so slots[4] gives 15 items; the leading 0 only fills index 0.
    static const int slots[] = {0, 9, 10, 14, 15};
    std::vector<int> levels(static_cast<std::size_t>(slots[hall]), 1);
    // at() throws for a slot the restaurant does not have, so a wrong slot in a test fails at once
    // instead of writing past the vector.
    for (const auto& [slot, level] : changed) levels.at(static_cast<std::size_t>(slot)) = level;
    return levels;
}

class TrayBoardsTest : public kitchen_test::KitchenFixture {
protected:
    // Time scale is global, so it is set back to 1 for whatever test runs next.
    ~TrayBoardsTest() override { engine::Time::SetTimeScale(1); }

    // Enters the restaurant's first level (or the one given) with the tutorial finished, at the item
    // levels, the level tables changed by the edits first.
    void Start(int hall, const std::vector<int>& levels, const std::vector<std::function<std::string(std::string)>>& edits = {},
               int levelId = 0) {
        // The order matters: the player and the save are used only after Boot, and levels and
        // table edits must be in place before EnterLevel, which sets up the board from them.
        Boot();
        Player().IsFinishGuidance(true);
        Saved().Guidance_BlackFood(true);
        Saved().Guidance_FinishFood(true);
        Player().ChangeCutHallItemLevel(hall, levels);
        for (const auto& edit : edits) EditLevelTable(edit);
        // A levelId of 0 means the restaurant's first level, for example 4 * 10000 + 101 = 40101.
        EnterLevel(levelId ? levelId : hall * 10000 + 101, hall);
    }

    static HallBoardBase& Board() { return *HallBoardBase::Ins(); }
    static GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }
    // Searches the list of the given line for the state machine id. An id that is not on that line
    // throws, so a level with too few trays fails clearly instead of returning a bad reference.
    static TrayStateControl& Tray(int group, int id) {
        for (const auto& tray : group == 1 ? Board()._trayStateControls1 : Board()._trayStateControls2)
            if (tray->fsmId == id) return *tray;
        throw std::invalid_argument("no tray " + std::to_string(id));
    }
    // Both griddle lines share one list, so the id alone is enough here, while a tray also needs
    // its group.
    static ComalStateControl& Griddle(int id) {
        for (ComalStateControl* griddle : Board()._comalStateControls)
            if (griddle->fsmId == id) return *griddle;
        throw std::invalid_argument("no griddle " + std::to_string(id));
    }
    // Works for griddles and trays alike: typeid on the dereferenced state gives its runtime
    // class, whose name the tests compare.
    template <class Station>
    static std::string State(const Station& station) {
        return engine::TypeNames::Of(typeid(*station.Fsm()->CurrentState()));
    }
    // A running total for the level, so the tests read it before and after serving and compare the
    // difference.
    static int Coins() { return Manager().OrderCanvas_->TopBar_->cutMainGoalNumAsCoin; }
    // An unbound layer counts as not shown instead of being dereferenced.
    static bool Shows(const engine::Handle<engine::gui::Image>& layer) { return layer && layer->Owner().ActiveSelf(); }

    // Converts to frames at 60 a second. Rounding keeps a product that lands just under a whole
    // number from losing a frame: 5.4 s is 324 frames.
    void RunFor(double seconds) { runner_.Frames(static_cast<int>(std::lround(seconds * 60))); }
    void Pump() { runner_.Frames(1); }
    // Half a second apart, so no two taps make a double click.
    void Tap(const engine::SceneObject& object) {
        taps_.Tap(object);
        RunFor(0.5);
    }
    void Tap(const engine::Handle<engine::SceneObject>& object) { Tap(*object); }
};

// The item value of a slot at level 1 in the restaurant's shipped table.
int ValueAtLevelOne(int hall, int slot) {
    // The expected prices are read from the same table the game uses, so the tests hold for other
    // table values as well.
    return DataController::Ins()->GetCutItemLvSellPrice(hall, 1).at(static_cast<std::size_t>(slot));
}

}  // namespace

TEST_F(TrayBoardsTest, TapsGoToTheWaitingGriddleWithTheSmallestId) {
    Start(4, Levels(4, {{5, 3}}));
    HallFourBoard& board = *HallFourBoard::Ins();
    ASSERT_EQ(board._comalStateControls.size(), 4u) << "three steak grills and one noodle wok";
    // Griddles 3, 1 and 2 of group 1 became free in that order.
    board.ComalGroupIdToSeqDict[1] = {3, 1, 2};
    // The list's front is 3, yet griddle 1 must start: the smallest waiting id wins, not the one
    // that became free first. Two more taps then take 2 and 3.
    Tap(board.steakBtn);
    EXPECT_EQ(State(Griddle(1)), "ComalCookingState");
    EXPECT_EQ(State(Griddle(2)), "ComalEmptyState");
    Tap(board.steakBtn);
    EXPECT_EQ(State(Griddle(2)), "ComalCookingState");
    Tap(board.steakBtn);
    EXPECT_EQ(State(Griddle(3)), "ComalCookingState");
    Tap(board.steakBtn);  // every griddle of the line busy: nothing
    EXPECT_EQ(State(Griddle(4)), "ComalEmptyState") << "the other line's griddle is not used";

    // A closed board's lists no longer follow the stations.
    board.OnUIClose();
    // The id 99 belongs to no station, so finding it in the list could only come from this
    // message. The pump gives a late delivery its chance before the check.
    Messenger::Broadcast(MessageId::AddComalIndex, 1, 99);
    Pump();
    EXPECT_THAT(board.ComalGroupIdToSeqDict[1], testing::Not(testing::Contains(99)));
}

TEST_F(TrayBoardsTest, TraysTakeTheirDosingsOnceAndFreeTheirPlaceOnePumpLate) {
    Boot();
    EditTable(&DataController::levelUnlockConfig, TableRow("restaurant_4", 40101, std::vector<int>(15, 1)));
    Start(4, Levels(4));
    HallFourBoard& board = *HallFourBoard::Ins();
    TrayStateControl& steak = Tray(1, 1);
    // The event plates food without any cooking. The pump after it lets the board put the tray on
    // its dosing lists, which the broccoli tap looks through.
    steak.FireEvent(FsmEventID::SwitchToPlate);
    Pump();
    Tap(board.broccoliBtn);
    // Dish 7 is this line's food with the second dosing alone, the same as the {two} case for
    // restaurant 4, group 1, in the table test below.
    EXPECT_EQ(steak.cutStateId, 7);
    Tap(board.broccoliBtn);  // its id is now on the first-dosing list only
    EXPECT_EQ(State(steak), "TrayStageTwoState");
    EXPECT_EQ(steak.cutStateId, 7);

    TrayStateControl& noodles = Tray(2, 4);
    EXPECT_TRUE(board.IsHasEmptyTrayPos(2));
    noodles.FireEvent(FsmEventID::SwitchToPlate);
    Pump();
    EXPECT_FALSE(board.IsHasEmptyTrayPos(2));
    noodles.FireEvent(FsmEventID::PlateToEmptyState);
    EXPECT_FALSE(board.IsHasEmptyTrayPos(2)) << "the board learns at the next pump";
    Pump();
    EXPECT_TRUE(board.IsHasEmptyTrayPos(2));
    // The boards know groups 1 and 2, and asking for another one throws instead of answering
    // false.
    EXPECT_THROW(board.IsHasEmptyTrayPos(3), std::out_of_range);
}

TEST_F(TrayBoardsTest, EveryLineAndDosingOrderGivesItsDishAndPrice) {
    struct Case {
        int hall;
        int group;
        std::vector<FsmEventID> dosings;
        int dish;
        std::vector<int> makeUp;  // item slots whose values add up to the price
    };
    const FsmEventID one = FsmEventID::ChangeToStageOneState;
    const FsmEventID two = FsmEventID::ChangeToStageTwoState;
    const Case cases[] = {
        {2, 1, {}, 1, {1}},          {2, 1, {one}, 2, {1, 8}},         {2, 2, {}, 0, {0}},
        {2, 2, {one}, 3, {0, 9}},    {3, 1, {}, 0, {0}},               {3, 1, {one}, 3, {0, 10}},
        {3, 1, {two}, 0, {0}},       {3, 1, {one, two}, 0, {0}},       {3, 2, {}, 1, {1, 13}},
        {3, 2, {one}, 4, {1, 11}},   {3, 2, {two}, 5, {1, 12}},        {3, 2, {two, one}, 6, {1, 11, 12}},
        {4, 1, {}, 0, {1}},          {4, 1, {one}, 6, {0, 11}},        {4, 1, {one, two}, 8, {0, 11, 14}},
        {4, 1, {two}, 7, {0, 14}},   {4, 1, {two, one}, 8, {0, 11, 14}}, {4, 2, {}, 1, {0}},
        {4, 2, {one}, 4, {0, 14}},   {4, 2, {two}, 3, {0, 13}},        {4, 2, {one, two}, 5, {0, 13, 14}},
    };
    for (const Case& c : cases) {
        // A level each, so no combo reward adds to the price.
        Start(c.hall, Levels(c.hall));
        // Tray ids run on across the lines: the first tray of group 1 is 1, the first of group 2
        // is 4.
        TrayStateControl& tray = Tray(c.group, c.group == 1 ? 1 : 4);
        // The events go straight to the tray's state machine, so no griddle is needed: emptied,
        // plated, then dosed in the order of the case.
        tray.FireEvent(FsmEventID::PlateToEmptyState);
        tray.FireEvent(FsmEventID::SwitchToPlate);
        for (FsmEventID dosing : c.dosings) tray.FireEvent(dosing);
        const std::string what = "restaurant " + std::to_string(c.hall) + " group " + std::to_string(c.group) + " with " +
                                 std::to_string(c.dosings.size()) + " dosings";
        EXPECT_EQ(tray.cutStateId, c.dish) << what;
        int price = 0;
        for (int slot : c.makeUp) price += ValueAtLevelOne(c.hall, slot);
        // An order for exactly this dish has to stand before the tap, because a tray is only
        // emptied by serving when somebody wants its dish.
        Manager().OrdersGenerator_->ShowOrderContent(1, {c.dish});
        // Read just before serving. The tap runs half a second and the wait another second, which
        // leaves time for the coins to arrive.
        const int coins = Coins();
        Pump();
        Tap(tray.buttonSelf->Owner());
        RunFor(1);
        EXPECT_EQ(Coins() - coins, price) << what;
        EXPECT_EQ(State(tray), "TrayEmptyState") << what << ": served, then emptied by the board";
    }
}

TEST_F(TrayBoardsTest, ATrayWithAPreStageWaitsForItsBaseItemFirst) {
    Start(3, Levels(3));
    HallThreeBoard& board = *HallThreeBoard::Ins();
    TrayStateControl& tray = Tray(1, 1);
    // With this flag off, an empty tray goes on the list for base items instead of the one for
    // cooked food, as the two list checks below show.
    ASSERT_FALSE(tray.EmptyAddIndex);
    std::vector<int> messages;
    // Added after Start, so what the trays sent while the level was starting is not recorded. The
    // lambda's own tray parameter is the id from the message and hides the outer reference;
    // messages from other trays are dropped.
    for (MessageId id : {MessageId::AddTrayIndex, MessageId::AddTrayPreIndex}) {
        Messenger::AddListener(id, Callback<int, int>::FromCallable([&messages, id](int, int tray) {
            if (tray == 1) messages.push_back(static_cast<int>(id));
        }));
    }
    EXPECT_THAT(board.TrayGroupIdToSeqDict[1], testing::Not(testing::Contains(1)));
    EXPECT_THAT(board.PreDishesIdToSeqDict[1], testing::Contains(1));
    // Taps and long presses on an empty tray or one with only its base item do nothing.
    for (int round = 0; round < 2; ++round) {
        // Round 0 tries the empty tray, and round 1 the same tray holding its base item. The 1.2 s
        // hold is as long as the one that throws food away in the rubbish test.
        Tap(tray.buttonSelf->Owner());
        taps_.Hold(tray.buttonSelf->Owner(), 1.2);
        RunFor(0.5);
        EXPECT_FALSE(tray.IsTriggerLongPress);
        EXPECT_TRUE(Dialogs().empty());
        if (round == 0) {
            EXPECT_EQ(State(tray), "TrayEmptyState");
            // Moves the tray on for the second round; this is also what sends the 7 expected after
            // the loop.
            Tap(board.hotDogBtn);
            EXPECT_EQ(State(tray), "TrayPreStageState");
        }
    }
    // 7 is AddTrayIndex and 8 is AddTrayPreIndex. Only one message may come from all the taps and
    // holds of both rounds.
    EXPECT_THAT(messages, ElementsAre(7)) << "the base item makes it wait for cooked food";
    EXPECT_THAT(board.TrayGroupIdToSeqDict[1], testing::Contains(1));
    tray.FireEvent(FsmEventID::SwitchToPlate);
    EXPECT_TRUE(Shows(tray.stagePreImg)) << "the base item stays under the food";
    EXPECT_TRUE(Shows(tray.originalImg));
    // Emptying removes the base item together with the food, so the tray has to go back to waiting
    // for a base item, which the board hears at the next pump.
    tray.FireEvent(FsmEventID::PlateToEmptyState);
    EXPECT_FALSE(Shows(tray.stagePreImg));
    EXPECT_FALSE(Shows(tray.originalImg));
    Pump();
    EXPECT_THAT(messages, ElementsAre(7, 8)) << "empty again: only the base item is asked for";
}

TEST_F(TrayBoardsTest, ThrowingAwayFromATrayInARubbishLevel) {
    // The saved lesson flag decides only about the dialog: the food is thrown away in both passes,
    // but the extra choice opens only when the lesson was seen.
    for (const bool lessonSeen : {false, true}) {
        Boot();
        Saved().Guidance_SideGoal_Rubbish(lessonSeen);
        Start(2, Levels(2), {LevelCell("levelOutSide", 20101, 3, 2)});
        // Drops whatever dialogs came up while the level was entered, so the comparison below sees
        // those of the long press alone.
        ShownDialogs::Clear();
        TrayStateControl& tray = Tray(1, 1);
        tray.FireEvent(FsmEventID::SwitchToPlate);
        taps_.Hold(tray.buttonSelf->Owner(), 1.2);
        RunFor(0.5);
        EXPECT_EQ(State(tray), "TrayEmptyState");
        EXPECT_TRUE(tray.IsTriggerLongPress);
        const std::vector<Shown> expected = lessonSeen ? std::vector<Shown>{{"ExtraChoiceDialog", "2"}} : std::vector<Shown>{};
        EXPECT_EQ(Dialogs(), expected) << "lesson seen: " << lessonSeen;
        EXPECT_TRUE(Manager().Tutorial_->Calls().empty()) << "trays teach no lesson";
    }
}

TEST_F(TrayBoardsTest, StationCountsComeFromTheSlotTable) {
    Start(2, Levels(2, {{4, 2}, {3, 1}, {6, 3}}));
    HallTwoBoard& board = *HallTwoBoard::Ins();
    EXPECT_EQ(board.comal1Level, 2);
    EXPECT_EQ(board.comal2Level, 1);
    ASSERT_EQ(board._comalStateControls.size(), 3u);
    EXPECT_EQ(board._comalStateControls[0]->fsmGroupId, 1);
    EXPECT_EQ(board._comalStateControls[1]->fsmGroupId, 1);
    EXPECT_EQ(board._comalStateControls[2]->fsmGroupId, 2);
    EXPECT_EQ(board._trayStateControls1.size(), 3u);
    EXPECT_EQ(board._trayStateControls2.size(), 1u);
    // Stations are taken from the front of the hub and the rest stay hidden: with level 2,
    // children 0 and 1 are in use and child 2 is off.
    EXPECT_EQ(&board._comalStateControls[0]->Owner(), board.ComalHub1->Child(0)) << "the first children";
    EXPECT_FALSE(board.ComalHub1->Child(2)->ActiveSelf());
}

TEST_F(TrayBoardsTest, TheChipsFryerReadiesItsLevelOfPortions) {
    // Fryer at level 3: 6 s a refill; the customers want hot dogs only.
    Start(3, Levels(3, {{6, 3}}), {LevelCell("restaurant_3", 30401, 11, std::string("0|0|0")), LevelCell("restaurant_3", 30401, 14, 0)},
          30401);
    HallThreeBoard& board = *HallThreeBoard::Ins();
    EXPECT_EQ(board.chipCookerCdTime, 6);
    EXPECT_EQ(board.chipCutSellPrice, ValueAtLevelOne(3, 2));
    // Gives one flag per portion in child order, so a check shows which portions are out and not
    // just how many.
    auto shown = [&board] {
        std::vector<bool> portions;
        for (const engine::SceneObject* portion : board.ChipsHub->Children()) portions.push_back(portion->ActiveSelf());
        return portions;
    };
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    Tap(board.chipsCookerBtn);
    // The tap already ran 0.5 s, so this stands at 5.9 s, just before the 6 s refill; the next 0.2
    // s crosses it and all three portions appear together.
    RunFor(5.4);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    RunFor(0.2);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    Tap(*board.ChipsHub->Child(0));  // nobody wants chips: it stays
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    // With an order for dish 2 standing, the tapped portion is the one that goes; its neighbours
    // on both sides stay.
    Manager().OrdersGenerator_->ShowOrderContent(1, {2});
    Tap(*board.ChipsHub->Child(1));
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

TEST_F(TrayBoardsTest, EggsAndCakesOfRestaurantFour) {
    // Egg cooker (slot 8) and cake griddle (slot 11) at level 2: two of each, 7 s and 8 s.
    Start(4, Levels(4, {{8, 2}, {11, 2}}), {}, 42801);
    HallFourBoard& board = *HallFourBoard::Ins();
    auto shown = [](const engine::Handle<engine::SceneObject>& parent) {
        std::vector<bool> items;
        for (const engine::SceneObject* item : parent->Children()) items.push_back(item->ActiveSelf());
        return items;
    };
    EXPECT_THAT(shown(board.EggTrayTran), ElementsAre(false, false, false)) << "nothing ready at the start";
    EXPECT_THAT(shown(board.CakeTrayTran), ElementsAre(false, false, false));
    Tap(board.eggCookerBtn);
    Tap(board.cakeComalBtn);
    // Each tap takes half a second, so the eggs have had 9 s of their 7 and the cakes 8.5 s of
    // their 8. Level 2 readies two of the three children.
    RunFor(8);
    EXPECT_THAT(shown(board.EggTrayTran), ElementsAre(true, true, false));
    EXPECT_THAT(shown(board.CakeTrayTran), ElementsAre(true, true, false));

    Tap(board.ripeEggBtn);  // no noodles wait for an egg: it stays
    EXPECT_THAT(shown(board.EggTrayTran), ElementsAre(true, true, false));
    TrayStateControl& noodles = Tray(2, 4);
    // Plated noodles are what the egg can be added to. The pump lets the board list this tray, or
    // the tap would find no taker as before.
    noodles.FireEvent(FsmEventID::SwitchToPlate);
    Pump();
    Tap(board.ripeEggBtn);
    EXPECT_THAT(shown(board.EggTrayTran), ElementsAre(true, false, false)) << "the last egg first";
    // The egg counts as the second dosing of this line, which makes dish 3 as in the {4, 2, {two}}
    // case above.
    EXPECT_EQ(noodles.cutStateId, 3);

    Manager().OrdersGenerator_->ShowOrderContent(1, {2});
    const int coins = Coins();
    // Cakes are handed out from the front and eggs from the back, so each tray needs its own
    // expected pattern.
    Tap(board.ripeCakeBtn);
    RunFor(1);
    EXPECT_THAT(shown(board.CakeTrayTran), ElementsAre(false, true, false)) << "the first cake first";
    EXPECT_EQ(Coins() - coins, ValueAtLevelOne(4, 3)) << "priced as dish 2";
}

TEST_F(TrayBoardsTest, TheBoardTemplatesHoldEveryStationTheyNeed) {
    Boot();
    struct Case {
        const char* path;
        std::size_t items;
    };
    // The item counts equal the slots Levels uses for these restaurants: 10, 14 and 15.
    for (const Case& c : {Case{"UI/HallTwoBoard", 10}, Case{"UI/HallThreeBoard", 14}, Case{"UI/HallFourBoard", 15}}) {
        const engine::SceneObject& root = kitchen_test::InstantiateBoard(c.path);
        const HallBoardBase& board = *root.GetComponent<HallBoardBase>();
        // Stations are looked up by id here and their state machines are registered under it, so
        // two stations with the same id in one template would clash.
        kitchen_test::ExpectUniquePositiveIds<ComalStateControl>(root, c.path);
        kitchen_test::ExpectUniquePositiveIds<TrayStateControl>(root, c.path);
        kitchen_test::ExpectGriddlesBound(root);
        kitchen_test::ExpectDrinkMachineBound(board.DrinkStateControl_.Get());
        for (const auto* hub : {&board.ComalHub1, &board.ComalHub2, &board.TrayHub1, &board.TrayHub2}) {
            ASSERT_TRUE(*hub) << c.path;
            // The tests raise a slot to level 3, which opens three stations, so a hub with fewer
            // children could not supply them.
            EXPECT_GE((*hub)->ChildCount(), 3u) << c.path << " " << (*hub)->Name();
        }
        for (const TrayStateControl* tray : root.GetComponentsInChildren<TrayStateControl>(true)) {
            EXPECT_TRUE(tray->originalImg && tray->stageOneImg && tray->stageTwoImg && tray->stageThreeImg && tray->buttonSelf)
                << c.path << " " << tray->Owner().Name();
            // The group id has to agree with the hub the tray hangs under, because the board
            // reaches trays by group and a wrong id would send food to the other line.
            EXPECT_EQ(tray->fsmGroupId, tray->Owner().Parent() == board.TrayHub1.Get() ? 1 : 2) << tray->Owner().Name();
        }
        ASSERT_EQ(board.hallItemList.size(), c.items) << c.path;
        for (std::size_t slot = 0; slot < c.items; ++slot) {
            ASSERT_TRUE(board.hallItemList[slot]) << c.path << " slot " << slot;
            const auto* picture = board.hallItemList[slot]->GetComponent<SwitchImgByLevel>();
            ASSERT_TRUE(picture) << c.path << " slot " << slot;
            // The picture component reads the saved level by its own index, so it must match the
            // item's place in the list, or the item would show another one's picture.
            EXPECT_EQ(picture->itemIndex, static_cast<int>(slot)) << c.path;
        }
    }
    const HallThreeBoard& three = *kitchen_test::InstantiateBoard("UI/HallThreeBoard").GetComponent<HallThreeBoard>();
    // The fryer and both trays of restaurant 4 are checked for three children because one child is
    // shown per level.
    EXPECT_GE(three.ChipsHub->ChildCount(), 3u);
    const HallFourBoard& four = *kitchen_test::InstantiateBoard("UI/HallFourBoard").GetComponent<HallFourBoard>();
    EXPECT_GE(four.EggTrayTran->ChildCount(), 3u);
    EXPECT_GE(four.CakeTrayTran->ChildCount(), 3u);
}

TEST_F(TrayBoardsTest, FixtureLevelsOfRestaurantsTwoToFourAreWonByTaps) {
    struct Case {
        int hall;
        int level;
        const char* orders;
        int orderColumn;
    };
    // Small fixed plans: a dish of a tray line and a drink.
    for (const Case& c : {Case{2, 20101, "1|4", 8}, Case{3, 30101, "0|7", 11}, Case{4, 40101, "0|9", 13}}) {
        // The order list sits in a different column for each restaurant, hence orderColumn. "1|4"
        // stands for two orders, dish 1 and then 4. Column 4 of levelOutSide must not be 0, since
        // that would leave the level without a main goal.
        Start(c.hall, Levels(c.hall), {LevelCell("restaurant_" + std::to_string(c.hall), c.level, c.orderColumn, std::string(c.orders)),
                                      LevelCell("levelOutSide", c.level, 4, 1)});
        levelbot::LevelBot bot(runner_);
        const levelbot::Outcome outcome = bot.Play(240);
        EXPECT_TRUE(outcome.won) << "restaurant " << c.hall << ": " << outcome.why;
        // The capture starts after the win, so it holds only what the second entry logs. State
        // machines left over from the first run would be reported there when stations with the
        // same ids register again.
        testing_support::LogCapture log;
        EnterLevel(c.level, c.hall);
        EXPECT_FALSE(log.Contains("Already exist FSM")) << "restaurant " << c.hall << " reloaded";
        EXPECT_TRUE(HallBoardBase::Ins()) << c.hall;
    }
}
