/*
 * Drives the achievements dialog in a booted lobby by tapping its real buttons and reading back
 * what the rows then show. The fixture opens the dialog from the board, finds rows by achievement
 * or task type among the cells that hold data, and the tests compare diamonds, visible objects and
 * reported events before and after each tap. Row lookups go through the topmost dialog, so it must
 * be open first, and a row found before a reopening has to be looked up again.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/gui/LayoutRect.h"
#include "lobby/LobbyFixture.h"
#include "lobby/UI/AchievementCell.h"
#include "lobby/UI/AchievementDialog.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/DailyTaskCell.h"
#include "progress/DataController.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "support/StartedClient.h"

namespace {

// Today's four tasks, each at its easiest target.
constexpr const char* kTasks = R"({"PassImmediately": {"Type": 1, "Level": 0}, "AsDivineHelp": {"Type": 5, "Level": 0},
                                   "HeartyDishes": {"Type": 6, "Level": 0}, "GainALot": {"Type": 7, "Level": 0}})";

// The booted lobby with today's tasks set and the sign-in closed; the dialog opens from the board's button.
class AchievementDialogTest : public lobby_test::LobbyFixture {
protected:
    // The tasks are set before the lobby is entered, so the board and the dialog are built over
    // them. The sign-in is closed last, which leaves the board's button free to be tapped.
    void SetUp() override {
        TodaysTasks(kTasks);
        EnterLobby();
        CloseSignIn();
    }
    // Throws instead of asserting because gtest's fatal assertions need a function returning void.
    // The exception still fails the running test.
    UI::AchievementDialog& Open() {
        taps_.Tap(Board().AchievementBtn->Owner());
        UI::AchievementDialog* dialog = Top<UI::AchievementDialog>();
        if (!dialog) throw std::logic_error("the achievements dialog did not open");
        return *dialog;
    }
    // One frame runs between closing and opening, so the closing is handled before the board's
    // button is tapped again.
    void Reopen() {
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
        Open();
    }
    // Skips cells that have no item bound. The row lookups below read the item's type without a
    // null check and rely on this filter.
    template <class Cell>
    static std::vector<Cell*> Shown(const engine::Handle<SimpleScroller>& list) {
        std::vector<Cell*> cells;
        for (Cell* cell : list->Owner().template GetComponentsInChildren<Cell>())
            if (cell->itemCells) cells.push_back(cell);
        return cells;
    }
    // The achievements list must be the one filled, so tests tap the toggle first. A missing row
    // throws, since a reference cannot express "not found".
    static UI::AchievementCell& AchievementRow(AchievementType type) {
        for (UI::AchievementCell* cell : Shown<UI::AchievementCell>(Top<UI::AchievementDialog>()->AchievementScroller))
            if (cell->itemCells->Type() == type) return *cell;
        throw std::logic_error("no row of that achievement");
    }
    static DailyTaskCell& TaskRow(DailyTaskType type) {
        for (DailyTaskCell* cell : Shown<DailyTaskCell>(Top<UI::AchievementDialog>()->DailyTaskScroller))
            if (cell->itemCells->Type() == type) return *cell;
        throw std::logic_error("no row of that task");
    }
    static int Diamonds() { return Player().DiamondNum(); }
    static bool Shows(const engine::Handle<engine::SceneObject>& object) { return object->ActiveSelf(); }
    static std::set<DailyTaskType> TodaysTypes() {
        std::set<DailyTaskType> types;
        for (const TodayTaskInfo& task : ModDailyTask::Ins()->TodayTask) types.insert(task.Type);
        return types;
    }
    // Counts over all the events reported so far, so a test takes a count first and compares the
    // difference.
    static int Appearances() {
        const auto events = testing_support::ReportedEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.id == "任务出现"; }));
    }
    static bool MusicMuted() { return UI::AudioManager::Ins()->MusicPlayer->Source()->Mute(); }
};

TEST_F(AchievementDialogTest, AchievementTiersPayTenTwentyAndFiftyAndEndDoneWithThreeStars) {
    DataController& tables = *DataController::Ins();
    std::string text = tables.AchievementConfig->Text();
    // After the id come pairs of target and reward. The new row keeps the targets 10, 50 and 200
    // and changes the rewards from 5, 10 and 20 to 10, 20 and 50.
    const std::string tiers = "[1, 10, 5, 50, 10, 200, 20]";
    const std::size_t at = text.find(tiers);
    ASSERT_NE(at, std::string::npos) << "the three-serve combos' tiers";
    text.replace(at, tiers.size(), "[1, 10, 10, 50, 20, 200, 50]");
    // The asset is held as const, so the edited text goes into a new one. ReadTable must run
    // before Load, and the progress is added last, onto the freshly loaded achievements.
    tables.AchievementConfig = std::make_shared<const engine::res::TextAsset>(text);
    tables.ReadTable();
    ModAchievement& achievements = *ModAchievement::Ins();
    achievements.Load();
    achievements.AddProgress(AchievementType::GetThreeCombos, 10);
    Open();
    taps_.Tap(Top<UI::AchievementDialog>()->AchievementToggle->Owner());

    UI::AchievementCell* row = &AchievementRow(AchievementType::GetThreeCombos);
    EXPECT_EQ(row->RewardText->Content(), "10");
    ASSERT_TRUE(Shows(row->GetRewardBtn));
    int before = Diamonds();
    // The tap claims tier 1, and the same cell is expected to move on to tier 2 in place: 10 of 50
    // done, reward 20, one star lit and no claim button.
    taps_.Tap(*row->GetRewardBtn);
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(row->RewardText->Content(), "20") << "tier 2 shows";
    EXPECT_EQ(row->Progress->Content(), "10/50");
    EXPECT_FALSE(Shows(row->GetRewardBtn));
    EXPECT_TRUE(Shows(row->starsObj[0]));
    EXPECT_FALSE(Shows(row->starsObj[1]));

    // 10 + 190 = 200 reaches the last target, so tiers 2 and 3 can both be claimed, one tap after
    // the other: 20, then 50 more, which makes 70 over the balance read here.
    achievements.AddProgress(AchievementType::GetThreeCombos, 190);
    Reopen();
    taps_.Tap(Top<UI::AchievementDialog>()->AchievementToggle->Owner());
    row = &AchievementRow(AchievementType::GetThreeCombos);
    before = Diamonds();
    taps_.Tap(*row->GetRewardBtn);
    EXPECT_EQ(Diamonds(), before + 20);
    EXPECT_EQ(row->RewardText->Content(), "50");
    taps_.Tap(*row->GetRewardBtn);
    EXPECT_EQ(Diamonds(), before + 70);
    for (const auto& star : row->starsObj) EXPECT_TRUE(Shows(star));
    EXPECT_TRUE(Shows(row->Done));
    EXPECT_FALSE(Shows(row->GetRewardBtn));
}

TEST_F(AchievementDialogTest, ACompleteTaskOffersItsClaimAndNoReplacementAndThenShowsDoneOnly) {
    // One unit of progress is enough to complete this task at level 0, while the other tasks stay
    // unfinished and serve as the contrast.
    ModDailyTask::Ins()->AddProgress(DailyTaskType::AsDivineHelp, 1);
    Open();
    DailyTaskCell& row = TaskRow(DailyTaskType::AsDivineHelp);
    EXPECT_TRUE(Shows(row.GetRewardBtn));
    EXPECT_FALSE(Shows(row.RefreshBtn));
    EXPECT_FALSE(Shows(row.Done));
    EXPECT_TRUE(Shows(TaskRow(DailyTaskType::HeartyDishes).RefreshBtn)) << "an unfinished task can be replaced";
    const int before = Diamonds();
    taps_.Tap(*row.GetRewardBtn);
    EXPECT_EQ(Diamonds(), before + row.itemCells->Data.reward);
    EXPECT_TRUE(Shows(row.Done));
    EXPECT_FALSE(Shows(row.GetRewardBtn));
    EXPECT_FALSE(Shows(row.RefreshBtn));
}

TEST_F(AchievementDialogTest, AReplacementVideoStopsTheGameAndReplacesTheTaskWhateverItsEnd) {
    // Both endings run in one lobby, so the second pass starts from the tasks the first one left,
    // not from the fixture's four. That is why the task to replace is read afresh each time.
    for (const bool watched : {true, false}) {
        // A handle rather than a reference, because the test later asks whether the dialog still
        // exists.
        const engine::Handle<UI::AchievementDialog> dialog(&Open());
        const DailyTaskType replaced = *TodaysTypes().begin();
        const std::size_t videos = VideoRequests();
        taps_.Tap(*TaskRow(replaced).RefreshBtn);
        ASSERT_EQ(VideoRequests(), videos + 1) << "no readiness test";
        EXPECT_EQ(LastVideo(), "dailyBonus");
        ASSERT_TRUE(testing_support::LastReported("每日任务刷新"));

        // The time scale and the mute are checked between the ad's start and its end, then again
        // afterwards, since both must come back whether or not the video was watched.
        host_.StartAd("showVideoAds");
        runner_.Frames(2);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(MusicMuted());
        host_.FinishAd("showVideoAds", watched);
        runner_.Frames(2);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << watched;
        EXPECT_FALSE(MusicMuted()) << watched;
        EXPECT_FALSE(TodaysTypes().contains(replaced)) << watched;
        EXPECT_EQ(TodaysTypes().size(), 4u);
        EXPECT_FALSE(dialog) << "the old dialog closed";
        ASSERT_TRUE(Top<UI::AchievementDialog>()) << "and a new one shows";
        // Closes the new dialog so that the next pass can open its own from the board.
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
}

TEST_F(AchievementDialogTest, ScrollingTheTaskListSendsTheTaskShownEventForEachRedrawnRow) {
    UI::AchievementDialog& dialog = Open();
    SimpleScroller& list = *dialog.DailyTaskScroller;
    // A view two rows high, so that scrolling redraws the others.
    engine::gui::LayoutRect& rect = *engine::gui::LayoutRect::Of(list.Owner());
    rect.SetSizeDelta({rect.SizeDelta().x, 300});
    runner_.Frames(1);
    ASSERT_LT(list.VisibleCells().size(), 4u);
    // Counted after the resized list has had its frame, so the events of the opening are left out
    // of the difference.
    const int before = Appearances();
    std::set<int> shownBefore;
    for (const auto* cell : list.VisibleCells()) shownBefore.insert(cell->ItemIndex());
    list.SetScrollOffset(list.MaxScrollOffset());
    runner_.Frames(1);
    int redrawn = 0;
    // A row counts as redrawn when its item index was not visible before the scroll. With items 0
    // and 1 shown first and 2 and 3 afterwards, for example, two events are expected.
    for (const auto* cell : list.VisibleCells()) redrawn += !shownBefore.contains(cell->ItemIndex());
    EXPECT_GT(redrawn, 0);
    EXPECT_EQ(Appearances() - before, redrawn);
}

}  // namespace
