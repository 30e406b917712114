/*
 * Checks how stamina comes back with time and how the stamina dialog sells or gives it. A point
 * takes 1800 s and 5 points are full. Away sets the points and the time stamp first and then
 * enters the lobby, which pays for the whole periods that have passed and counts down the rest.
 * From there the tests run the clock, reload, cover the board or work the dialog, mostly to show
 * that no period is paid twice and that no wait is lost or shortened.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/UI/WatchAdDialog.h"
#include "data/localization/LocalizedUtil.h"
#include "lobby/LobbyFixture.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UI/StaminaDialog.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/TimeUtil.h"
#include "support/StackScreens.h"
#include "support/Toasts.h"

namespace {

class StaminaTest : public lobby_test::LobbyFixture {
protected:
    // Stamina `points`, last stamped `ago` seconds before now, then the lobby.
    void Away(int points, std::int64_t ago) {
        // Points and stamp are written before the lobby runs, because its start is what turns the
        // time away into points.
        EnterLobby([points, ago](GlobalData& player) {
            player.StaminaNum(points);
            player.saveData->StaminaDisableTime(UI::TimeUtil::Timestamp() - ago);
        });
        CloseSignIn();
    }
    static int Stamina() { return GlobalData::Ins()->StaminaNum(); }
    static std::int64_t Remaining() { return StaminaBtn::RemainingTime(); }
    // The stamina dialog opened by the board's plus button.
    UI::StaminaDialog& OpenByPlus() {
        taps_.Tap(Board().StaminaBtn->AddBtn->Owner());
        UI::StaminaDialog* dialog = Top<UI::StaminaDialog>();
        // A gtest ASSERT needs a function that returns void, so a missing dialog is reported by
        // throwing instead of by handing out a null reference.
        if (!dialog) throw std::logic_error("the plus button opened no stamina dialog");
        return *dialog;
    }
};

// Whole periods are paid and the rest goes on counting: 4000 s is 2 * 1800 + 400, so 2 points
// become 4 and 1800 - 400 = 1400 s remain. With 60 s nothing is due and 1740 s remain. A full 5
// gains nothing and has no countdown, hence 0.
TEST_F(StaminaTest, TheTimeAwayIsPaidOnceAndTheCurrentPeriodCountsDown) {
    struct Case {
        int points;
        std::int64_t ago;
        int stamina;
        std::int64_t remaining;  // about a second counted already while the lobby ran
    };
    for (const Case& c : {Case{4, 60, 4, 1740}, Case{2, 4000, 4, 1400}, Case{4, 0, 4, 1800}, Case{1, 4000, 3, 1400},
                          Case{5, 4000, 5, 0}}) {
        Away(c.points, c.ago);
        EXPECT_EQ(Stamina(), c.stamina) << c.points << " " << c.ago;
        EXPECT_NEAR(Remaining(), c.remaining, 2) << c.points << " " << c.ago;
        ReloadLobby();
        EXPECT_EQ(Stamina(), c.stamina) << "a second lobby visit pays nothing again: " << c.points << " " << c.ago;
        CloseSignIn();
        // Covering the board and going back shows it again without a new scene, which is a second
        // way in which the time away could be settled twice.
        LobbyUIMod::Ins()->Cover(std::vector<std::string>{"UI/SettingDialog"}, false, {});
        runner_.Seconds(1);
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(2);
        EXPECT_EQ(Stamina(), c.stamina) << "a cover and uncover pays nothing again: " << c.points << " " << c.ago;
    }
}

// 1795 s is 5 s short of a period, so entering pays nothing. The lobby's start uses up part of
// those 5 s and the 4.9 s here the rest. The fifth point makes stamina full, so the countdown
// reads 0, and the reload must not pay for the same period again.
TEST_F(StaminaTest, AnExpiryGrantsOnePointAndTheNextPeriodIsCountedFromItsStamp) {
    Away(4, 1795);
    EXPECT_EQ(Stamina(), 4);
    runner_.Seconds(4.9);
    EXPECT_EQ(Stamina(), 5);
    EXPECT_EQ(Remaining(), 0);
    ReloadLobby();
    EXPECT_EQ(Stamina(), 5);
}

TEST_F(StaminaTest, ThePlusButtonOffersTheDialogBelowFullAndTellsWhenFull) {
    Away(3, 100);
    UI::StaminaDialog& dialog = OpenByPlus();
    EXPECT_NEAR(static_cast<double>(Remaining()), 1700, 2);
    EXPECT_EQ(dialog.TimeText->Content(), UI::TimeUtil::FormatTime(Remaining(), "mm:ss"));
    // The heart shows the elapsed part of the period: with about 1700 of 1800 s left it is filled
    // to about 0.056.
    EXPECT_NEAR(dialog.fillHeart->FillAmount(), 1.0 - static_cast<double>(Remaining()) / 1800, 0.002);
    LobbyUIMod::Ins()->Back(true);
    runner_.Frames(1);
    GlobalData::Ins()->StaminaNum(5);
    taps_.Tap(Board().StaminaBtn->AddBtn->Owner());
    EXPECT_TRUE(TopScreenIs("CommonDialog"));
}

// The steady fall shows that an open dialog does not make the time run faster than the clock. On
// expiry the dialog closes and the time goes back to a full 1800 s, but it stands still there
// until something starts the count again.
TEST_F(StaminaTest, WithTheDialogOpenTheTimeFallsOneASecondAndItsExpiryPaysOnceAndCloses) {
    // Four seconds left at the lobby's start; three when the dialog opens.
    Away(3, 1796);
    UI::StaminaDialog& dialog = OpenByPlus();
    EXPECT_EQ(Remaining(), 3);
    EXPECT_EQ(dialog.TimeText->Content(), "00:03");
    runner_.Seconds(2.5);
    EXPECT_EQ(Remaining(), 1) << "the time falls one a second";
    EXPECT_EQ(dialog.TimeText->Content(), "00:01");
    EXPECT_EQ(Stamina(), 3);
    runner_.Seconds(0.6);
    EXPECT_EQ(Stamina(), 4);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
    EXPECT_EQ(Remaining(), 1800);
    runner_.Seconds(5);
    EXPECT_EQ(Stamina(), 4) << "the point is paid once";
    EXPECT_EQ(Remaining(), 1800) << "after an expiry nothing counts until the board shows again";

    OpenByPlus();
    // Three whole seconds pass within 3.5 s, so 1800 falls to 1797.
    runner_.Seconds(3.5);
    EXPECT_EQ(Remaining(), 1797) << "the dialog starts the ended count again";
}

// The price is 100 diamonds, tried exactly met and one short. A purchase fills stamina from 2 to 5
// and closes the dialog; a refusal takes nothing and puts the video offer above the stamina
// dialog, which stays on the stack.
TEST_F(StaminaTest, BuyingFillsStaminaForItsDiamondsOrOffersDiamondsWhenTooFew) {
    struct Case {
        int diamonds;
        int diamondsAfter;
        int staminaAfter;
        bool offer;
    };
    for (const Case& c : {Case{100, 0, 5, false}, Case{99, 99, 2, true}}) {
        Away(2, 100);
        GlobalData::Ins()->DiamondNum(c.diamonds);
        UI::StaminaDialog& dialog = OpenByPlus();
        taps_.Tap(*dialog.BuyBtn);
        EXPECT_EQ(GlobalData::Ins()->DiamondNum(), c.diamondsAfter) << c.diamonds;
        EXPECT_EQ(Stamina(), c.staminaAfter) << c.diamonds;
        EXPECT_EQ(TopScreenIs("WatchAdDialog"), c.offer) << c.diamonds;
        const auto screens = testing_support::ScreenNames(*LobbyUIMod::Ins());
        EXPECT_EQ(std::count(screens.begin(), screens.end(), "StaminaDialog"), c.offer ? 1 : 0) << c.diamonds;
    }
}

// Three tries in a row: with no video ready a toast appears and nothing is requested; a video
// broken off pays nothing and leaves the dialog open; a video watched to the end pays one point
// and closes it. The last try also shows that a broken-off video does not block the next one.
TEST_F(StaminaTest, AVideoGivesOnePointOnlyWhenWatchedToTheEnd) {
    Away(2, 100);
    VideoReady(false);
    UI::StaminaDialog& dialog = OpenByPlus();
    taps_.Tap(*dialog.WatchBtn);
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    EXPECT_TRUE(VideoRequests() == 0u);

    VideoReady(true);
    taps_.Tap(*dialog.WatchBtn);
    ASSERT_EQ(VideoRequests(), 1u);
    EXPECT_EQ(LastVideo(), "stamina_reward_video");
    VideoEnds(false);
    EXPECT_EQ(Stamina(), 2);
    EXPECT_TRUE(TopScreenIs("StaminaDialog"));

    taps_.Tap(*dialog.WatchBtn);
    VideoEnds(true);
    EXPECT_EQ(Stamina(), 3);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
}

}  // namespace
