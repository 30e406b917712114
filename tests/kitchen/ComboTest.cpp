/*
 * Plays the combo meter through real levels: a serve raises a counter, fills a five-step bar and
 * restarts a draining circle. The third, fourth and fifth serves of a run pay coins, and a run
 * ends when the circle is empty. The tests drive the meter directly and read back the counter, the
 * bar and the coins.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "progress/GlobalSaveData.h"

namespace {

class ComboTest : public kitchen_test::KitchenFixture {
protected:
    ComboTest() { EnterLevel(10101, 1); }  // restaurant 1 pays 5, 8 and 12

    static BatterControl& Meter() { return *Manager().OrdersGenerator_->batterControl; }
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
    // Serves at the given seconds from now and returns the count after each serve.
    std::vector<int> ServeAt(const std::vector<double>& seconds) {
        // Times count from the call, not from the previous serve, so they must be in ascending
        // order.
        std::vector<int> counts;
        double now = 0;
        for (double at : seconds) {
            runner_.Seconds(at - now);
            now = at;
            Meter().FillBatterCircle();
            counts.push_back(Meter().CutHitCount);
        }
        return counts;
    }
};

TEST_F(ComboTest, ServesWithinTheHoldTimeMakeACombo) {
    struct Case {
        std::vector<double> serves;
        std::vector<int> counts;
        int reward;  // GameOverCtrl::ComboReward afterwards
    };
    // The sixth serve of a run starts a new one at 1. A gap of 3.1 s keeps the run alive and one
    // of 3.3 s ends it.
    const std::vector<Case> cases{
        {{0, 1, 2}, {1, 2, 3}, 5},
        {{0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 1}, 5 + 8 + 12},
        {{0, 3.1, 4}, {1, 2, 1}, 0},
        {{0, 3.3}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        EnterLevel(10101, 1);
        EXPECT_EQ(ServeAt(c.serves), c.counts);
        EXPECT_EQ(GameOverCtrl::ComboReward, c.reward);
        EXPECT_EQ(Bar().GameoverCoinNum(), c.reward) << "rewards go into the level's coins";
        // The bar needs a moment to reach its new length, a fifth for each serve.
        runner_.Seconds(0.35);
        EXPECT_FLOAT_EQ(Meter().batterHorizontal->FillAmount(), 0.2f * static_cast<float>(c.counts.back()));
    }
}

TEST_F(ComboTest, TheCircleDrainsAndTheComboEndsAfterTheHoldTime) {
    Meter().FillBatterCircle();
    runner_.Seconds(0.2);
    EXPECT_NEAR(Meter().batterCircle->FillAmount(), 1, 0.02f);
    runner_.Seconds(1.5);
    EXPECT_NEAR(Meter().batterCircle->FillAmount(), 0.5f, 0.03f) << "drains at constant speed";
    // 3.3 s in all, just past the end.
    runner_.Seconds(1.6);
    EXPECT_EQ(Meter().CutHitCount, 0);
    EXPECT_EQ(Meter().batterHorizontal->FillAmount(), 0);
}

TEST_F(ComboTest, Level10801OpensTheComboLessonAtItsFirstServeOncePerSave) {
    EnterLevel(10801, 1);
    Meter().FillBatterCircle();
    EXPECT_THAT(Manager().Tutorial_->Calls(), testing::Contains("DoGoodModeTu 7"));
    EndLesson();
    EXPECT_TRUE(GlobalData::Ins()->saveData->IsFinishComboTu());

    // Same save, second visit: the lesson's flag is already set.
    EnterLevel(10801, 1);
    Meter().FillBatterCircle();
    EXPECT_THAT(Manager().Tutorial_->Calls(), testing::IsEmpty());
}

}  // namespace
