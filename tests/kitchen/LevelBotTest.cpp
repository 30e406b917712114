/*
 * Plays whole levels from entry to end and checks what they leave behind: the payment, the
 * stamina, the dialogs shown, the live objects and the log. A test sets up the profile first, then
 * enters a level, then lets either the level bot or a tap loop run it up to a limit. The dialog
 * record is emptied on each entry, so the counts belong to the level just entered. Diamonds and
 * stamina carry over between levels, so tests compare against a value read before entry or set by
 * hand.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/assets/Config.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/LevelFailDialog.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"

namespace {

// A level of restaurant one with the patience side goal.
constexpr int kPatienceLevel = 11301;

class LevelBotTest : public kitchen_test::KitchenFixture {
protected:
    // The time scale is static and outlives the test, and a level that ended behind a dialog can
    // leave it at 0, which would freeze the next test.
    ~LevelBotTest() override { engine::Time::SetTimeScale(1); }

    // The scripted player's profile, on a booted game; the patience lesson seen or not.
    void Profile(bool patienceLessonSeen = true) {
        Boot();
        levelbot::LevelBot::UseProfile();
        Player().saveData->Guidance_SideGoal_Patience(patienceLessonSeen);
    }
    // Enters the level as the level choice does, after the lobby has cleared the boosters.
    void Enter(int levelId) {
        // The order matters: the dialog record is cleared before the level loads, so a dialog
        // opened during loading still counts. The restaurant comes from the id, as in 11301 /
        // 10000 = 1.
        levelbot::LevelBot::BeforeLevel();
        ShownDialogs::Clear();
        EnterLevel(levelId, levelId / 10000);
    }
    static int Shown(const std::string& dialog) {
        int count = 0;
        // Counts showings, not open dialogs: one that has been closed since still counts.
        for (const auto& shown : Dialogs()) count += shown.dialog == dialog ? 1 : 0;
        return count;
    }
    static int Reward(int levelId) { return DataController::Ins()->GetCutLevelOutSide(levelId).diamondReward; }
    // Every scene object alive: the loaded scenes' and the kept scene's, children included.
    static std::size_t LiveObjects() {
        std::size_t count = 0;
        // A std::function rather than a plain lambda, because the walk calls itself by name for
        // the children.
        const std::function<void(const engine::SceneObject&)> add = [&](const engine::SceneObject& object) {
            ++count;
            for (const engine::SceneObject* child : object.Children()) add(*child);
        };
        std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
        // The kept scene is added by hand so that objects surviving a level change are counted
        // too.
        scenes.push_back(&engine::SceneManager::KeptScene());
        for (const engine::Scene* scene : scenes)
            for (const engine::SceneObject* root : scene->Roots()) add(*root);
        return count;
    }
};

}  // namespace

TEST_F(LevelBotTest, TheFirstLevelOfEachRestaurantIsWonAndPaid) {
    Profile();
    for (const int levelId : {10101, 20101, 30101, 40101}) {
        const int diamonds = Player().DiamondNum();
        Enter(levelId);
        levelbot::LevelBot bot(runner_);
        const levelbot::Outcome outcome = bot.Play(300);
        // An assertion rather than an expectation: a lost level ends the test here, with the bot's
        // reason in the message.
        ASSERT_TRUE(outcome.won) << levelId << ": " << outcome.why;
        EXPECT_EQ(outcome.lost, 0) << levelId;
        EXPECT_EQ(Player().DiamondNum(), diamonds + Reward(levelId)) << levelId;
        // The star record is keyed by the id without its last two digits, so 10101 is found under
        // 101.
        EXPECT_EQ(Player().LevelCellInfoDict().At(levelId / 100), 1) << levelId << " records its first star";
    }
}

TEST_F(LevelBotTest, APatienceLevelLeftAloneBeforeItsLessonFailsOnce) {
    Profile(false);
    const int stamina = Player().StaminaNum();
    Enter(kPatienceLevel);
    // The condition returns false each time, so the run uses its whole limit. A second fail dialog
    // opening later would then be counted as well.
    taps_.RunUntil([this] {
        // The side-goal lesson ends at the player's tap.
        if (GlobalData::IsRunSpeGuidance) EndLesson();
        return false;
    }, 300);
    EXPECT_EQ(Shown("LevelFailDialog"), 1);
    EXPECT_EQ(Shown("ExtraChoiceDialog"), 0) << "the lesson takes the extra chance's place";
    EXPECT_EQ(Player().StaminaNum(), stamina - 1);
    EXPECT_TRUE(Player().saveData->Guidance_SideGoal_Patience());
}

TEST_F(LevelBotTest, ATimedLevelIsWonWithExtraTimeBoughtOnce) {
    Profile();
    Player().DiamondNum(200);
    // 20 s for four dishes worth 40 coins: too short without more time.
    EditLevelTable(LevelCell("restaurant_1", 10901, 1, 20));
    // Column 9 holds the fixed order text, split at the bars: six orders of one dish each, dishes
    // 1 and 0 in turn. The edits come before Enter so that the level is built from them.
    EditLevelTable(LevelCell("restaurant_1", 10901, 9, std::string("1|0|1|0|1|0")));
    EditLevelTable(LevelCell("restaurant_1", 10901, 12, 0));
    EditLevelTable(LevelCell("levelOutSide", 10901, 4, 40));
    EditLevelTable(LevelCell("levelOutSide", 10901, 3, 0));
    Enter(10901);
    levelbot::LevelBot bot(runner_, 1);
    const levelbot::Outcome outcome = bot.Play(200);
    EXPECT_TRUE(outcome.won) << outcome.why;
    // The list was cleared on entry, so the front is the first dialog this level opened.
    EXPECT_EQ(Dialogs().front().dialog, "TimeLackDialog");
    EXPECT_EQ(Shown("TimeLackDialog"), 1);
    EXPECT_EQ(Shown("LevelFailDialog"), 0);
    // One purchase leaves 200 less the price plus the reward; a second purchase or free time would
    // give another balance.
    EXPECT_EQ(Player().DiamondNum(), 200 - UI::Config::Ins()->PropPrice + Reward(10901)) << "the time was bought";
}

TEST_F(LevelBotTest, PlayingAgainTwiceThenClosingLeavesForTheLobbyCleanly) {
    Profile(false);
    // Created after the boot, so the entries checked below are those of the level and its reloads.
    testing_support::LogCapture log;
    Enter(kPatienceLevel);
    std::vector<std::size_t> objects;
    for (int round = 0; round < 3; ++round) {
        // Entry 0 is counted after the first entry, 1 and 2 after a replay each. Only the two
        // replays are compared, like with like.
        objects.push_back(LiveObjects());
        // Once the lesson has been seen, a lost customer offers the extra chance first: declined.
        ASSERT_TRUE(taps_.RunUntil(
            [this] {
                if (GlobalData::IsRunSpeGuidance) EndLesson();
                // Closing the extra chance leads on to the fail dialog that the loop waits for.
                if (ExtraChoiceDialog* extra = Showing<ExtraChoiceDialog>()) taps_.Tap(*extra->closeBtn);
                return Showing<LevelFailDialog>() != nullptr;
            },
            300))
            << round;
        LevelFailDialog& dialog = *Showing<LevelFailDialog>();
        // Rounds 0 and 1 play again, round 2 closes and leaves for the lobby.
        taps_.Tap(round < 2 ? *dialog.playAgainBtn : *dialog.closeBtn);
        // The frames let the chosen scene load before the next round counts objects or the final
        // checks read the scene.
        runner_.Frames(3);
    }
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(loaded_.back(), "Lobby");
    EXPECT_EQ(objects[1], objects[2]) << "a second play again leaves no more objects than the first";
    EXPECT_FALSE(log.Contains("Already exist FSM"));
    EXPECT_FALSE(HallOneBoard::Ins()) << "the board went with the level";
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// The first and last level of each restaurant, at each star: one case each, so they run side by side.
class LevelEnds : public LevelBotTest, public testing::WithParamInterface<int> {};

TEST_P(LevelEnds, WithAWinOrAFailInTimeAndNoErrorLogged) {
    const int levelId = GetParam();
    Profile();
    testing_support::LogCapture log;
    Enter(levelId);
    levelbot::LevelBot bot(runner_);
    const levelbot::Outcome outcome = bot.Play(levelbot::LevelBot::TimeLimit(levelId));
    // Winning isn't required, only that the level came to an end within its own time limit.
    EXPECT_TRUE(outcome.ended) << outcome.why;
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// These ids all give 1 when divided by 10000, the restaurant that Enter passes on; the suites
// below give 2, 3 and 4 in the same way.
INSTANTIATE_TEST_SUITE_P(RestaurantOne, LevelEnds, testing::Values(10101, 10102, 10103, 12001, 12002, 12003));
INSTANTIATE_TEST_SUITE_P(RestaurantTwo, LevelEnds, testing::Values(20101, 20102, 20103, 22001, 22002, 22003));
INSTANTIATE_TEST_SUITE_P(RestaurantThree, LevelEnds, testing::Values(30101, 30102, 30103, 34001, 34002, 34003));
INSTANTIATE_TEST_SUITE_P(RestaurantFour, LevelEnds, testing::Values(40101, 40102, 40103, 44001, 44002, 44003));
