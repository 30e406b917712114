/*
 * Plays a new player's first session from boot to the end of the tutorial, then starts the game
 * again in child processes to see what was kept. The parent test taps through the kitchen, lobby
 * and shop sequences on a SQLite store and copies that store at four points on the way. It then
 * closes the game and runs one child on the finished store and one on each copy. The tests of the
 * second fixture are those children: they boot on the store they are handed, check where the game
 * resumes and signal the parent at their end. Run on their own, they skip.
 */
#include <sys/wait.h>

#include <filesystem>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/LayoutRect.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "framework/assets/Config.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/OrderCanvas.h"
#include "kitchen/TopBar.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "progress/DailyTaskType.h"
#include "progress/DataController.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"
#include "ui/DiamondPool.h"

namespace {

using testing_support::ChildProcess;
using ZOdirid::Security::EncryptedPrefs;

// The test's own keys in the store: what the restarted child must find, and the row it checks.
constexpr const char* kResumeRow = "firstRunResumeRow";
// The parent writes these three just before it quits; the child compares them with the purse it
// loads.
constexpr const char* kKeptCoins = "firstRunCoins";
constexpr const char* kKeptDiamonds = "firstRunDiamonds";
constexpr const char* kKeptPiggyBank = "firstRunPiggyBank";

// What the player holds before a level, to tell the win's rewards one by one.
struct Purse {
    int coins;
    int diamonds;
    int piggyBank;
};

// A new player's first start on a saved store, played by taps: the tutorial's circle, then the
// kitchen's scripted player for the rest of each level.
class FirstRun : public lobby_test::LobbyFixture {
protected:
    // Each scene has its own tutorial. The kitchen's is used when its manager exists and the
    // Restaurant scene is active; otherwise the lobby's is used, so the lobby manager must exist
    // by then.
    static Tutorial& Current() {
        if (HallSceneManager* level = HallSceneManager::Ins().Get(); level && ActiveScene() == "Restaurant") return *level->Tutorial_;
        return *LobbySceneManager::Ins()->Tutorial_;
    }
    // Taps the circle of the step once it has reached its anchor; the log names the step.
    void TapCircle(int step, double wait = 0.6) {
        runner_.Seconds(wait);
        engine::Log::Info("first run: step " + std::to_string(step));
        taps_.Tap(*Current().circleImg);
    }
    static engine::Vec3 CircleAt() { return Current().circleImg->GetTransform().Position(); }
    static std::string TipShown() {
        const Tutorial& tutorial = Current();
        return tutorial.GuidanceTip->ActiveInHierarchy() ? tutorial.guidanceTip->Content() : "";
    }
    // The circle of the step now showing marks the dialog button that step teaches.
    void ExpectCircleOver(const engine::SceneObject& button) {
        // Gives the circle the same 0.6 seconds to arrive that TapCircle does by default, then
        // compares screen points, allowing 20 units on each axis. It taps nothing, so the step is
        // still showing afterwards.
        runner_.Seconds(0.6);
        const engine::Vec2 circle = testing_support::TapDriver::ScreenPoint(*Current().circleImg);
        const engine::Vec2 target = testing_support::TapDriver::ScreenPoint(button);
        EXPECT_NEAR(circle.x, target.x, 20) << button.Name();
        EXPECT_NEAR(circle.y, target.y, 20) << button.Name();
    }
    // The tip of the step now showing can be read whole: it lies within the screen.
    void ExpectTipOnScreen(const char* step) {
        runner_.Seconds(0.6);
        // Corner 0 holds the lower bounds and corner 2 the upper ones, so two corners are enough
        // to compare the boxes. The half unit allows for rounding.
        const auto box = Current().GuidanceTip->GetComponent<engine::gui::LayoutRect>()->WorldCorners();
        const auto screen = Current().GetComponent<engine::gui::LayoutRect>()->WorldCorners();
        EXPECT_GE(box[0].x, screen[0].x - 0.5f) << step;
        EXPECT_LE(box[2].x, screen[2].x + 0.5f) << step;
        EXPECT_GE(box[0].y, screen[0].y - 0.5f) << step;
        EXPECT_LE(box[2].y, screen[2].y + 0.5f) << step;
    }
    // Waits for the level's first seated customer, which starts the kitchen sequence.
    bool KitchenSequenceStarts() {
        // Polls until the newest recorded call is the start of the kitchen sequence, and returns
        // false if the time limit passes first. The manager is looked up on each poll because it
        // can be null while the scene loads.
        return taps_.RunUntil([] {
            const HallSceneManager* level = HallSceneManager::Ins().Get();
            return level && !level->Tutorial_->Calls().empty() && level->Tutorial_->Calls().back() == "StartGuidanceInHall";
        }, 30);
    }
    static Purse Held() {
        const GlobalData& player = *GlobalData::Ins();
        return {player.CoinsNum(), player.DiamondNum(), player.PiggBankNum()};
    }
    // Counts the children of the diamond pool's object, which are the diamonds in flight.
    static int Flying() { return static_cast<int>(VUI::DiamondPool::Ins()->Owner().ChildCount()); }

    // The level running is played to its win by the scripted player's taps; the win dialog's next
    // button goes back to the lobby. Returns the coins the level earned.
    int PlayToWinAndGoBack() {
        levelbot::LevelBot bot(runner_);
        const levelbot::Outcome outcome = bot.Play(300);
        engine::Log::Info("first run: level " + std::to_string(GlobalData::CurrentLevel) + " played for " +
                          std::to_string(static_cast<int>(outcome.seconds)) + " s, " + std::to_string(outcome.dishes) +
                          " dishes served: " + outcome.why);
        EXPECT_TRUE(outcome.won) << GlobalData::CurrentLevel << ": " << outcome.why;
        EXPECT_EQ(outcome.lost, 0) << GlobalData::CurrentLevel;
        // Without a win dialog there is no button to tap, so -1 is returned, a value no won level
        // gives. The failures noted in this method do not stop the caller, which has to check
        // HasFailure() itself.
        const LevelSucceedDialog* win = Showing<LevelSucceedDialog>();
        if (!win) return -1;
        const int earned = Manager().OrderCanvas_->TopBar_->GameoverCoinNum();
        EXPECT_GT(earned, 0);
        EXPECT_EQ(win->coinNumText->Content(), std::to_string(earned));
        EXPECT_FALSE(win->doubleCoinBtnObj->ActiveInHierarchy()) << "no doubling while the tutorial runs";
        taps_.Tap(*win->nextBtn);
        // The scene's name alone is not enough: the board must exist too before a test may use it.
        EXPECT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Lobby" && UI::MainBoard::Ins(); }, 1));
        runner_.Seconds(0.2);
        return earned;
    }
    // The win's rewards, each in the store under its own key: the earned coins, the level's diamonds,
    // the piggy bank's share, the level key's star and the next key open. The won key's diamonds fly
    // once, at the lobby's first showing.
    void ExpectRewards(const Purse& before, int levelId, int earned) {
        // A level id is its key followed by two digits: 10101 / 100 = 101, so the next key is 102.
        // Level 10201 gives 102 and 103 in the same way.
        const int key = levelId / 100;
        const int coins = before.coins + earned;
        const int diamonds = before.diamonds + DataController::Ins()->GetLvDiamindNum(levelId);
        // Each amount is checked twice, in the running game and in the store, so a reward that was
        // added but not saved is noticed. The default of -1 makes a missing key fail.
        EXPECT_EQ(Player().CoinsNum(), coins) << levelId;
        EXPECT_EQ(EncryptedPrefs::GetInt("game_coins", -1), coins) << levelId;
        EXPECT_EQ(Player().DiamondNum(), diamonds) << levelId;
        EXPECT_EQ(EncryptedPrefs::GetInt("game_diamond", -1), diamonds) << levelId;
        // The share is not a fixed number, so the stored value is checked against a range that
        // includes the minimum and excludes the maximum. The running game must then hold exactly
        // the stored value.
        const int piggyBank = EncryptedPrefs::GetInt("pig_bank_diamond", -1);
        EXPECT_GE(piggyBank, before.piggyBank + UI::Config::Ins()->pigBankMinNum) << levelId;
        EXPECT_LT(piggyBank, before.piggyBank + UI::Config::Ins()->pigBankMaxNum) << levelId;
        EXPECT_EQ(Player().PiggBankNum(), piggyBank) << levelId;
        EXPECT_EQ(*Player().LevelCellInfoDict().Find(key), 1) << levelId << " records its first star";
        EXPECT_EQ(*Player().LevelCellInfoDict().Find(key + 1), 0) << levelId << ": the next key is open";
        // This has to be checked at the lobby's first showing after the win; once the lobby is
        // reloaded the count is 0.
        EXPECT_GT(Flying(), 0) << levelId << ": the won key's diamonds fly";
        EXPECT_EQ(Player().saveData->CutWinLevelIndex(), -1) << levelId << ": the flight is not kept for a later start";
    }

    // Copies the store as it stands, as a restart after the session stopped here would find it, with
    // the row the restarted child checks.
    std::filesystem::path Snapshot(const std::string& name, int row) {
        // The row must be saved before the copy is made, or the child would not find it.
        Store().SetInt(kResumeRow, row);
        Store().Save();
        const std::filesystem::path dir = data_.Path() / name;
        std::filesystem::create_directory(dir);
        // SQLite can keep committed changes in the write-ahead log until a checkpoint, and the
        // parent still has the store open. A copy without the log could miss the latest progress.
        // The file names are kept because SQLite finds the log by the database's name.
        for (const char* suffix : {"", "-wal"}) {
            const std::filesystem::path file = store_.string() + suffix;
            if (std::filesystem::exists(file)) std::filesystem::copy_file(file, dir / file.filename());
        }
        // The row belongs to the copy alone, so the parent's own store goes on without it.
        Store().DeleteKey(kResumeRow);
        return dir / store_.filename();
    }
    static void ExpectChildPassed(ChildProcess& child, const std::string& row) {
        // Both checks are needed. A skipped child also exits with 0 but never signals, and a child
        // that signals may still have failed an EXPECT, which shows in its exit status.
        EXPECT_EQ(child.ReadToEnd(), 1u) << row << ": the child did not get through its checks";
        const int status = child.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << row;
    }

    const std::filesystem::path store_ = data_.Path() / "prefs.db";
};

TEST_F(FirstRun, TheThreeSequencesTeachTheGameOnceAndARestartStartsWithoutThem) {
    // Set before Boot() so that the game loads from this file and saves to it from the start.
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(store_));
    // A restart after a sequence left mid-way: the copied store, and the child that replays it.
    struct Resume {
        // The text names the restart in failure messages, the second field is the child test to
        // run, and the third is the copied store.
        std::string row;
        std::string child;
        std::filesystem::path store;
    };
    std::vector<Resume> resumes;

    SCOPED_TRACE("phase 1: boot, lobby, the first level");
    // Puts the spending task among today's tasks, so that phase 4 can see the shop purchase
    // counted.
    TodaysTasks(R"({"SpendLittleMoney": {"Type": 2, "Level": 0}})");
    Boot();
    ASSERT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Restaurant"; }, 0.2));
    EXPECT_EQ(GlobalData::CurrentLevel, 10101);
    EXPECT_TRUE(Dialogs().empty());
    // Taken before anything is earned; the first win's rewards are measured against it.
    Purse before = Held();

    SCOPED_TRACE("phase 2: the kitchen sequence, then the level played to its win");
    ASSERT_TRUE(KitchenSequenceStarts());
    ExpectTipOnScreen("step 1");
    // No further wait: ExpectTipOnScreen has already run 0.6 seconds.
    TapCircle(1, 0);
    TapCircle(2, 5.2);  // after its five seconds
    // Copied between steps 2 and 3. The child must begin again at step 1, since the progress saved
    // is that of the whole sequence, not of the step.
    resumes.push_back({"kitchen, after step 2", "FirstRunChild.ReplaysTheKitchenSequenceFromStepOne", Snapshot("kitchen", 1)});
    TapCircle(3);
    TapCircle(4);
    TapCircle(5);
    EXPECT_FALSE(GlobalData::IsRunningGuidance);
    int earned = PlayToWinAndGoBack();
    // Stops here if the level was not won, since the reward checks would then compare against a
    // meaningless coin count.
    ASSERT_FALSE(HasFailure());

    SCOPED_TRACE("phase 3: the first win's rewards, the lobby sequence, the second level");
    ExpectRewards(before, 10101, earned);
    GlobalData& player = Player();
    EXPECT_EQ(player.GuidanecPro(), 2);
    // A second showing of the lobby, to see that the diamonds do not fly again.
    ReloadLobby();
    EXPECT_EQ(Flying(), 0) << "the flight comes once";
    // The purse is taken afresh: it now holds the first win's rewards, and phase 3 ends by
    // measuring the second win alone.
    before = Held();
    const int stamina = player.StaminaNum();
    TapCircle(6);
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex, 10201);
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->TitleText->Content(), "2-1");
    resumes.push_back({"lobby, after step 6", "FirstRunChild.ReplaysTheLobbyOrShopSequenceFromItsFirstStep", Snapshot("lobby", 2)});
    ExpectCircleOver(*Top<UI::LevelChoiceDialog>()->StartBtn);
    TapCircle(7);
    runner_.Frames(2);
    ASSERT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10201);
    // Starting the second level from the tutorial costs no stamina.
    EXPECT_EQ(player.StaminaNum(), stamina);
    // The saved progress is still 2 while this level is being played, so a restart leads back to
    // the lobby sequence and not into the level.
    resumes.push_back({"second level, not won yet", "FirstRunChild.ReplaysTheLobbyOrShopSequenceFromItsFirstStep", Snapshot("level2", 2)});
    earned = PlayToWinAndGoBack();
    ASSERT_FALSE(HasFailure());
    ExpectRewards(before, 10201, earned);

    SCOPED_TRACE("phase 4: the shop sequence");
    EXPECT_EQ(player.GuidanecPro(), 3);
    // Coins, task progress and price are read before the purchase, because buying changes the
    // first two and raises the item's level from 1 to 2.
    const int coins = player.CoinsNum();
    const int spent = DailyTaskProgress(DailyTaskType::SpendLittleMoney);
    const int price = DataController::Ins()->GetNextLvPrice(1, 1, 3);
    for (int step = 8; step <= 12; ++step) {
        // Step 8 has opened the level choice, and step 9 teaches its upgrade button. The circle is
        // compared before the tap, while the dialog is still there.
        if (step == 9) ExpectCircleOver(Top<UI::LevelChoiceDialog>()->UpgradeBtn->Owner());
        TapCircle(step);
        // Step 10 comes before the purchase: the child that opens this copy expects the item still
        // at level 1.
        if (step == 10) resumes.push_back({"shop, after step 10", "FirstRunChild.ReplaysTheLobbyOrShopSequenceFromItsFirstStep", Snapshot("shop", 3)});
    }
    EXPECT_EQ(player.GetCutHallItemLevelArr(1)[3], 2);
    EXPECT_EQ(player.CoinsNum(), coins - price);
    // The task counts the coins spent, so it grows by the price and not by one.
    EXPECT_EQ(DailyTaskProgress(DailyTaskType::SpendLittleMoney), spent + price);
    EXPECT_EQ(player.saveData->CutUpgradeItemIndex(), 3);
    EXPECT_EQ(player.GuidanecPro(), 4);
    EXPECT_TRUE(player.IsFinishGuidance());
    EXPECT_FALSE(UI::HallOneShopBoard::Ins());
    EXPECT_FALSE(LobbySceneManager::Ins()->Tutorial->ActiveSelf());
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>()) << "3-1 on top";
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex, 10301);
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->TitleText->Content(), "3-1");
    // Written after the last change to the purse, so that the child compares with the final
    // amounts.
    Store().SetInt(kKeptCoins, player.CoinsNum());
    Store().SetInt(kKeptDiamonds, player.DiamondNum());
    Store().SetInt(kKeptPiggyBank, player.PiggBankNum());

    SCOPED_TRACE("phase 5: the player closes the game and starts it again");
    engine_->Quit();  // the data modules save the day's sign-in
    // Takes the store away from this process before the child opens the same file.
    engine::io::PrefStore::SetCurrent(nullptr);
    ChildProcess child("FirstRunChild.StartsInTheLobbyWithEverythingKept", store_);
    ExpectChildPassed(child, "after step 12");

    // Each copy is its own file, so these replays affect neither each other nor the finished
    // store.
    for (const Resume& resume : resumes) {
        SCOPED_TRACE("a restart with the " + resume.row);
        ChildProcess replay(resume.child, resume.store);
        ExpectChildPassed(replay, resume.row);
    }
}

class FirstRunChild : public FirstRun {
protected:
    // Boots on the store the parent left, or returns false when this process is no child.
    bool Restart() {
        // The store's path is there only when a parent started this process. The store is set
        // before Boot(), as in the parent.
        const auto path = ChildProcess::Store();
        if (!path) return false;
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
        Boot();
        return true;
    }
};

TEST_F(FirstRunChild, StartsInTheLobbyWithEverythingKept) {
    if (!Restart()) GTEST_SKIP() << "runs only as a child of the first-run test";
    // Half a second now and 0.6 later make 1.1 seconds, so the two sign-in checks fall on either
    // side of its one-second delay.
    runner_.Seconds(0.5);
    ASSERT_EQ(ActiveScene(), "Lobby") << "no tutorial";
    ASSERT_FALSE(LobbySceneManager::Ins()->Tutorial->ActiveSelf());
    ASSERT_TRUE(Player().IsFinishGuidance());
    ASSERT_EQ(Player().GetCutHallItemLevelArr(1)[3], 2);
    ASSERT_EQ(Player().CoinsNum(), Store().GetInt(kKeptCoins, -1));
    ASSERT_EQ(Player().DiamondNum(), Store().GetInt(kKeptDiamonds, -1));
    ASSERT_EQ(Player().PiggBankNum(), Store().GetInt(kKeptPiggyBank, -1));
    ASSERT_EQ(*Player().LevelCellInfoDict().Find(101), 1);
    ASSERT_EQ(*Player().LevelCellInfoDict().Find(102), 1);
    // 0 means open without a star. Keys 101 and 102 were won with one star each, which opened 103.
    ASSERT_EQ(*Player().LevelCellInfoDict().Find(103), 0);
    ASSERT_EQ(Flying(), 0) << "the flights were shown before the restart";
    ASSERT_FALSE(TopScreenIs("DailyBonusDialog")) << "the sign-in waits a second";
    runner_.Seconds(0.6);
    ASSERT_TRUE(TopScreenIs("DailyBonusDialog")) << "the day's sign-in is due";
    // Reached only when no ASSERT has returned early, so the signal tells the parent that the
    // checks above held.
    ChildProcess::Signal();
}

TEST_F(FirstRunChild, ReplaysTheKitchenSequenceFromStepOne) {
    if (!Restart()) GTEST_SKIP() << "runs only as a child of the first-run test";
    // Row 1 is what the parent wrote into the kitchen copy; another value would mean the wrong
    // store.
    ASSERT_EQ(Store().GetInt(kResumeRow, -1), 1);
    ASSERT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Restaurant"; }, 0.2));
    ASSERT_EQ(GlobalData::CurrentLevel, 10101);
    ASSERT_EQ(Player().GuidanecPro(), 1);
    ASSERT_TRUE(KitchenSequenceStarts());
    runner_.Seconds(0.6);
    const Tutorial& tutorial = Current();
    // The hole sits at the step's anchor plus the tutorial's offset, unlike the lobby steps, whose
    // circle lies on the anchor itself.
    ASSERT_EQ(CircleAt(), tutorial.stepPos[0]->GetTransform().Position() + tutorial.offset) << "step 1's hole";
    ASSERT_EQ(TipShown(), LocalizedUtil::T("TUTORIAL"));
    const ComalStateControl& griddle = *HallOneBoard::Ins()->_comalStateCtrlList.front();
    TapCircle(1, 0);
    // The state's type is looked up through the object it points to, so the tap is judged by what
    // the griddle is doing rather than by the tutorial's own record.
    ASSERT_EQ(engine::TypeNames::Of(typeid(*griddle.Fsm()->CurrentState())), "ComalCookingState") << "step 1 cooks a cake";
    ChildProcess::Signal();
}

// The row is the progress the parent left: 2 replays the lobby sequence, 3 the shop sequence.
TEST_F(FirstRunChild, ReplaysTheLobbyOrShopSequenceFromItsFirstStep) {
    if (!Restart()) GTEST_SKIP() << "runs only as a child of the first-run test";
    const int row = Store().GetInt(kResumeRow, -1);
    ASSERT_TRUE(row == 2 || row == 3) << row;
    // Longer than the sign-in's one-second delay, so the main board on top proves that the dialog
    // was held back and is not merely late.
    runner_.Seconds(1.2);
    ASSERT_EQ(ActiveScene(), "Lobby");
    ASSERT_FALSE(Player().IsFinishGuidance());
    ASSERT_EQ(Player().GuidanecPro(), row);
    ASSERT_TRUE(Current().Owner().ActiveSelf());
    ASSERT_TRUE(TopScreenIs("MainBoard")) << "no dialog of the earlier session, and no sign-in during the tutorial";
    ASSERT_EQ(Player().GetCutHallItemLevelArr(1)[3], 1) << "nothing bought yet";
    const UI::MainBoard& board = Board();
    // The anchors' numbers are not the step numbers throughout: the shop sequence begins with step
    // 8 but uses the anchor numbered 7.
    ASSERT_EQ(CircleAt(), (row == 2 ? board.tutorial_stepPos_6 : board.tutorial_stepPos_7)->GetTransform().Position());
    ASSERT_EQ(TipShown(), LocalizedUtil::T("TUTORIAL_6"));
    TapCircle(row == 2 ? 6 : 8);
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    // Either first step opens the choice for the next level to play: 2-1 after one win, 3-1 after
    // two.
    ASSERT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex, row == 2 ? 10201 : 10301);
    ChildProcess::Signal();
}

}  // namespace
