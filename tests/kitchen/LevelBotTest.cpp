#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/Time.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/LevelFailDialog.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"

namespace {

// The scripted player's profile: the tutorial finished, every lesson seen, item levels 1, no booster.
class LevelBotTest : public kitchen_test::KitchenFixture {
protected:
    ~LevelBotTest() override { engine::Time::SetTimeScale(1); }

    void Profile(bool lessonsSeen = true) {
        Boot();
        Player().IsFinishGuidance(true);
        GlobalSaveData& saved = *Player().saveData;
        saved.Guidance_BlackFood(true);
        saved.Guidance_FinishFood(true);
        saved.Guidance_SideGoal_BlackFood(lessonsSeen);
        saved.Guidance_SideGoal_Patience(lessonsSeen);
        saved.Guidance_SideGoal_Rubbish(lessonsSeen);
    }
    // Enters the level as the level choice does, after the lobby has cleared the boosters.
    void Enter(int levelId) {
        GlobalData::IsOpenNoFireBlack = GlobalData::IsOpenDoubleCoin = GlobalData::IsOpenQuickCook = false;
        engine::Time::SetTimeScale(1);
        ShownDialogs::Clear();
        EnterLevel(levelId, levelId / 10000);
    }
    int FailDialogs() const {
        int fails = 0;
        for (const auto& shown : Dialogs()) fails += shown.dialog == "LevelFailDialog" ? 1 : 0;
        return fails;
    }
};

}  // namespace

TEST_F(LevelBotTest, TheFirstLevelOfEachRestaurantIsWonAndPaid) {
    Profile();
    for (const int levelId : {10101, 20101, 30101, 40101}) {
        const int diamonds = Player().DiamondNum();
        const int reward = DataController::Ins()->GetCutLevelOutSide(levelId).diamondReward;
        Enter(levelId);
        levelbot::LevelBot bot(runner_);
        const levelbot::Outcome outcome = bot.Play(300);
        ASSERT_TRUE(outcome.won) << levelId << ": " << outcome.why;
        EXPECT_EQ(Player().DiamondNum(), diamonds + reward) << levelId;
        EXPECT_EQ(Player().LevelCellInfoDict().At(levelId / 100), 1) << levelId << " records its first star";
    }
}

TEST_F(LevelBotTest, APatienceLevelLeftAloneFailsOnce) {
    Profile(false);
    const int stamina = Player().StaminaNum();
    Enter(11301);
    taps_.RunUntil([] { return false; }, 300);
    EXPECT_EQ(FailDialogs(), 1);
    EXPECT_EQ(Player().StaminaNum(), stamina - 1);
}

TEST_F(LevelBotTest, ATimedLevelIsWonWithExtraTimeBoughtOnce) {
    Profile();
    Player().DiamondNum(200);
    // 20 s for four dishes worth 40 coins: too short without more time.
    EditLevelTable(LevelCell("restaurant_1", 10901, 1, 20));
    EditLevelTable(LevelCell("restaurant_1", 10901, 9, std::string("1|0|1|0|1|0")));
    EditLevelTable(LevelCell("restaurant_1", 10901, 12, 0));
    EditLevelTable(LevelCell("levelOutSide", 10901, 4, 40));
    EditLevelTable(LevelCell("levelOutSide", 10901, 3, 0));
    Enter(10901);
    const int diamonds = Player().DiamondNum();
    levelbot::LevelBot bot(runner_, 1);
    const levelbot::Outcome outcome = bot.Play(200);
    EXPECT_TRUE(outcome.won) << outcome.why;
    EXPECT_EQ(Dialogs().front().dialog, "TimeLackDialog");
    EXPECT_LT(Player().DiamondNum(), diamonds + DataController::Ins()->GetCutLevelOutSide(10901).diamondReward)
        << "the time was bought";
}

TEST_F(LevelBotTest, PlayingAgainTwiceThenClosingLeavesForTheLobbyCleanly) {
    Profile(false);
    testing_support::LogCapture log;
    Enter(11301);
    for (int round = 0; round < 3; ++round) {
        // Once the lesson has been seen, a lost customer offers the extra chance first: declined.
        ASSERT_TRUE(taps_.RunUntil(
            [this] {
                if (ExtraChoiceDialog* extra = Showing<ExtraChoiceDialog>()) taps_.Tap(*extra->closeBtn);
                return Showing<LevelFailDialog>() != nullptr;
            },
            300))
            << round;
        LevelFailDialog& dialog = *Showing<LevelFailDialog>();
        taps_.Tap(round < 2 ? *dialog.playAgainBtn : *dialog.closeBtn);
        runner_.Frames(3);
    }
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(log.Contains("Already exist FSM"));
    EXPECT_FALSE(HallOneBoard::Ins()) << "the board went with the level";
}

TEST_F(LevelBotTest, TheFirstAndLastLevelsOfEachRestaurantEndInTime) {
    Profile();
    for (const int key : {101, 120, 201, 220, 301, 340, 401, 440}) {
        for (int star = 1; star <= 3; ++star) {
            const int levelId = key * 100 + star;
            testing_support::LogCapture log;
            Enter(levelId);
            const int levelTime = DataController::Ins()->randomLevelMap().At(levelId).levelTime;
            levelbot::LevelBot bot(runner_);
            const levelbot::Outcome outcome = bot.Play(levelTime > 0 ? levelTime + 30 : 600);
            EXPECT_TRUE(outcome.ended) << levelId << ": " << outcome.why;
            for (const auto& entry : log.Entries())
                EXPECT_NE(entry.level, engine::LogLevel::Error) << levelId << ": " << entry.message;
        }
    }
}
