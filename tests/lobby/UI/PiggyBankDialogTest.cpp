/*
 * Tests a piggy bank that pays its diamonds for a watched video and empties when its period runs
 * out. Bank loads a lobby with a given amount, time left and last closing, and OpenByTap opens the
 * dialog from the main board. The time left counts down while the dialog is open, and an opening
 * makes up for the time since the saved closing. The last two tests work as a pair: one quits with
 * the dialog open, and the other, as a child process on the same SQLite file, checks the catch-up.
 */
#include <sys/wait.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "data/localization/LocalizedUtil.h"
#include "engine/gui/Button.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "framework/assets/Config.h"
#include "lobby/LobbyFixture.h"
#include "lobby/RedPointController.h"
#include "lobby/UI/CommonDialog.h"
#include "lobby/UI/PiggyBankDialog.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/TimeUtil.h"
#include "support/StartedClient.h"
#include "support/Toasts.h"

namespace {

using testing_support::ChildProcess;

// A bank never closed before.
constexpr std::int64_t kNever = INT64_MIN;

class PiggyBankTest : public lobby_test::LobbyFixture {
protected:
    // The lobby with a bank of `bank` diamonds, `left` seconds left in its period, last closed `ago`
    // seconds before now (kNever: never closed).
    void Bank(int bank, std::int64_t left, std::int64_t ago) {
        // Amount and time left are set before the lobby loads, so the board is built from them.
        EnterLobby([=](GlobalData& player) {
            player.PiggBankNum(bank);
            player.saveData->PigBankRemainingTime(left);
        });
        CloseSignIn();
        // A saved 0 stands for never closed. It is written after the lobby is up, so `ago` counts
        // from the present moment and the loading time does not add to it.
        GlobalData::Ins()->saveData->PigBankDisableTime(ago == kNever ? 0 : UI::TimeUtil::Timestamp() - ago);
    }
    // The dialog opened by the board's piggy-bank button.
    UI::PiggyBankDialog& OpenByTap() {
        taps_.Tap(PathOf(Board().Owner()) + "/BottomBar/PiggyBankBtn");
        UI::PiggyBankDialog* dialog = Top<UI::PiggyBankDialog>();
        // The function returns a reference and so cannot report failure by null; the exception
        // ends the test with a readable message.
        if (!dialog) throw std::logic_error("the piggy-bank button opened no dialog");
        return *dialog;
    }
    void Close() {
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
    static int InBank() { return GlobalData::Ins()->PiggBankNum(); }
    static std::int64_t Left() { return GlobalData::Ins()->saveData->PigBankRemainingTime(); }
    static std::string Time(const UI::PiggyBankDialog& dialog) { return dialog.TimeText->Content(); }
    static bool CanCollect(const UI::PiggyBankDialog& dialog) {
        return dialog.GetDiamondBtn->GetComponent<engine::gui::Button>()->Interactable();
    }
};

TEST_F(PiggyBankTest, AnOpeningCatchesUpTheTimeSinceTheLastClose) {
    Boot();
    ASSERT_GT(UI::Config::Ins()->PigBankTime, 0) << "the shipped period: the catch-up takes it as a modulus";
    struct Case {
        int bank;
        std::int64_t left;
        std::int64_t ago;  // negative: a close time later than now (the clock set back)
        int bankAfter;
        std::int64_t leftAfter;
    };
    // With 1000 s left, 400 s away leaves 600 and keeps the diamonds. 5000 s away runs 4000 s past
    // the end, so the bank is empty and the new period has 172800 - 4000 = 168800 left. Being away
    // exactly 1000 s starts a full new period, and a closing in the future changes nothing.
    for (const Case& c : {Case{120, 172800, kNever, 120, 172800}, Case{120, 1000, 400, 120, 600},
                          Case{120, 1000, 5000, 0, 168800}, Case{120, 1000, 1000, 0, 172800},
                          Case{120, 1000, -300, 120, 1000}}) {
        Bank(c.bank, c.left, c.ago);
        const UI::PiggyBankDialog& dialog = OpenByTap();
        EXPECT_EQ(InBank(), c.bankAfter) << c.left << " " << c.ago;
        EXPECT_EQ(Left(), c.leftAfter) << c.left << " " << c.ago;
        EXPECT_EQ(dialog.DiamondNum->Content(), std::to_string(c.bankAfter)) << c.left << " " << c.ago;
        Close();
    }
}

TEST_F(PiggyBankTest, TheFirstOpeningCountsDownFromTwoDays) {
    Bank(30, 172800, kNever);
    const UI::PiggyBankDialog& dialog = OpenByTap();
    EXPECT_EQ(Time(dialog), "48:00:00");
    // The bar is full at 200 diamonds, so 30 fill 0.15 of it.
    EXPECT_NEAR(dialog.fillImg->FillAmount(), 30.0 / 200, 1e-6);
    // The extra 0.05 s puts the look safely after the first tick and well before the second.
    runner_.Seconds(1.05);
    EXPECT_EQ(Time(dialog), "47:59:59");
    EXPECT_EQ(Left(), 172799);
}

TEST_F(PiggyBankTest, TheBankEmptiesInThePeriodsLastSecondsAndANewPeriodStartsWithoutClosing) {
    Bank(160, 4, kNever);
    const UI::PiggyBankDialog& dialog = OpenByTap();
    EXPECT_TRUE(CanCollect(dialog));
    // The three waits end at 1.05, 2.05 and 4.05 s. They leave 3 s, then 2 s, where the bank is
    // already emptied, and then the start of the next period.
    runner_.Seconds(1.05);
    EXPECT_EQ(InBank(), 160) << "3 seconds left";
    runner_.Seconds(1);
    EXPECT_EQ(InBank(), 0) << "2 seconds left";
    EXPECT_EQ(dialog.DiamondNum->Content(), "0");
    EXPECT_TRUE(CanCollect(dialog)) << "the button's state is set only at the opening";
    runner_.Seconds(2);
    EXPECT_EQ(Left(), 172800);
    EXPECT_EQ(Time(dialog), "48:00:00");
    EXPECT_TRUE(TopScreenIs("PiggyBankDialog"));
}

TEST_F(PiggyBankTest, TheCollectButtonIsOffBelowOneHundredFifty) {
    // The two values sit on either side of the limit, so the test tells "at least 150" from "more
    // than 150".
    for (int bank : {149, 150}) {
        Bank(bank, 172800, kNever);
        EXPECT_EQ(CanCollect(OpenByTap()), bank >= 150) << bank;
        Close();
    }
}

TEST_F(PiggyBankTest, CollectingPaysTheBankForAWatchedVideoAndOneConfirmClosesBoth) {
    Bank(180, 172800, kNever);
    // Switched on first, so that finding it off after the payout proves that collecting cleared
    // it.
    RedPointController::Ins()->SetPigPoint(true);
    GlobalData::Ins()->DiamondNum(20);
    UI::PiggyBankDialog& dialog = OpenByTap();
    // Without a video ready, the tap may only show a toast; no request goes out.
    VideoReady(false);
    taps_.Tap(*dialog.GetDiamondBtn);
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    EXPECT_TRUE(VideoRequests() == 0u);

    VideoReady(true);
    taps_.Tap(*dialog.GetDiamondBtn);
    ASSERT_EQ(VideoRequests(), 1u);
    EXPECT_EQ(LastVideo(), "pigBankDiamond");
    const auto collected = testing_support::LastReported("存钱罐收钱");
    ASSERT_TRUE(collected) << "sent at the request";
    EXPECT_TRUE(collected->params.empty());
    // A video that was not watched to the end pays nothing and leaves the bank as it was, so the
    // button can be used again.
    VideoEnds(false);
    EXPECT_EQ(GlobalData::Ins()->DiamondNum(), 20);
    EXPECT_EQ(InBank(), 180);

    taps_.Tap(*dialog.GetDiamondBtn);
    VideoEnds(true);
    // The 20 diamonds held before plus the 180 from the bank.
    EXPECT_EQ(GlobalData::Ins()->DiamondNum(), 200);
    EXPECT_EQ(InBank(), 0);
    EXPECT_FALSE(RedPointController::Ins()->PigPioint->ActiveSelf());
    auto* alert = Top<UI::CommonDialog>();
    ASSERT_TRUE(alert);
    // The message names 180 although the bank already stands at 0, so the amount has to be kept
    // before the bank is emptied.
    EXPECT_EQ(alert->ContentText->Content(), LocalizedUtil::T("UI_PIGGYBANKDIALOG_GETPIGGYDIAMOND", 180));
    taps_.Tap(alert->ConfirmBtn->Owner());
    runner_.Frames(1);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
}

// The close time written when the game quits with the dialog open, as the next run must find it.
constexpr const char* kQuitKey = "piggyTestQuitTime";

TEST_F(PiggyBankTest, QuittingWithTheDialogOpenKeepsTheCloseTimeForTheNextRun) {
    const auto path = data_.Path() / "prefs.db";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    Bank(120, 1000, kNever);
    OpenByTap();
    // Ten ticks take the time left from 1000 to 990, which is the value the child starts from.
    runner_.Seconds(10.05);
    // Quits without going back first, so the closing time has to be saved by the quit itself.
    engine_->Quit();
    const std::int64_t quit = GlobalData::Ins()->saveData->PigBankDisableTime();
    EXPECT_NEAR(static_cast<double>(quit), static_cast<double>(UI::TimeUtil::Timestamp()), 1);
    EXPECT_EQ(Left(), 990);
    // Hands the child the exact quit time through the same file, and must therefore come before
    // the store is given up.
    Store().SetString(kQuitKey, std::to_string(quit));
    engine::io::PrefStore::SetCurrent(nullptr);

    ChildProcess child("PiggyBankChild.CatchesUpFromTheQuitTime", path);
    // The signal is the proof that the checks ran, since a child that skipped its test would also
    // exit with 0.
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class PiggyBankChild : public lobby_test::LobbyFixture {};

TEST_F(PiggyBankChild, CatchesUpFromTheQuitTime) {
    const auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of QuittingWithTheDialogOpenKeepsTheCloseTimeForTheNextRun";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    // The next run starts 500 seconds after the quit.
    const std::int64_t quit = std::stoll(Store().GetString(kQuitKey, "0"));
    // The clock is moved before the lobby loads, so that everything in this run already sees the
    // later time.
    clock_->Set(static_cast<double>(quit + 500));
    EnterLobby();
    CloseSignIn();
    // Measured again because entering the lobby takes some time on top of the 500 s. The time left
    // comes out near 990 - 500 = 490, still above zero, which is why the 120 diamonds must remain.
    const std::int64_t away = UI::TimeUtil::Timestamp() - quit;
    taps_.Tap(PathOf(Board().Owner()) + "/BottomBar/PiggyBankBtn");
    EXPECT_EQ(GlobalData::Ins()->saveData->PigBankRemainingTime(), 990 - away);
    EXPECT_EQ(GlobalData::Ins()->PiggBankNum(), 120);
    // Reached after both checks; the parent waits for this one signal.
    ChildProcess::Signal();
}

}  // namespace
