/*
 * Opens the dialogs that interrupt or end a level and checks what their buttons cost, what they
 * give, whether time runs again and which dialog follows. The larger tests are tables: each case
 * enters the level afresh, sets the stocks, shows the dialog, acts on it, runs a frame and
 * compares the results with its row. Videos pass through a scripted host, which records the
 * request and later reports the ad as watched or not. The time scale is the shared sign of whether
 * the level is held, 0 under a dialog and 1 when play goes on.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "client/GameClient/Client.h"
#include "engine/core/Time.h"
#include "kitchen/CustomerLackDialog.h"
#include "kitchen/ExitConfirmDialog.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/PauseDialog.h"
#include "kitchen/TimeLackDialog.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"
#include "support/Toasts.h"

namespace {

using kitchen_test::KitchenFixture;
using testing::ElementsAre;
using testing_support::ShownToast;

class LevelDialogsTest : public KitchenFixture {
protected:
    // Level 10101 (1-1), or another, with the tutorial finished and the stocks and diamonds given.
    void Enter(int levelId = 10101) {
        Boot();
        // Set before the level is entered, because a level entered with the tutorial unfinished
        // hides the pause button that several tests tap.
        Player().IsFinishGuidance(true);
        EnterLevel(levelId, levelId / 10000);
    }
    // Looked up at each call rather than kept, since EnterLevel loads the scene anew and the bar
    // of the level before goes with it.
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
    static std::vector<std::string> DialogNames() {
        std::vector<std::string> names;
        for (const auto& shown : Dialogs()) names.push_back(shown.dialog);
        return names;
    }
    static bool Fired(const std::string& id) { return testing_support::LastReported(id).has_value(); }
    // Finishes the last video request as watched or not.
    void EndVideo(bool watched) {
        // The ad has to start before it can finish. The two frames afterwards give the result time
        // to reach the dialog that asked.
        host_.StartAd("showVideoAds");
        host_.FinishAd("showVideoAds", watched);
        runner_.Frames(2);
    }
    std::string LastVideo() const { return host_.LastAdPlacement("showVideoAds"); }
    // One frame, enough for a dialog that was only requested to open.
    void Pump() { runner_.Frames(1); }

    // Installed while the fixture is constructed, so it is in place before any test body boots the
    // game.
    testing_support::ScriptedHost& host_ = testing_support::ScriptedHost::Install();
};

TEST_F(LevelDialogsTest, ThePauseShowsTheLevelAndBothWaysBackRunTheLevelOn) {
    // The first lap leaves by the continue button, the second by the close button.
    for (const bool close : {false, true}) {
        Enter();
        taps_.Tap("OrderCanvas/PauseBtn");
        PauseDialog& pause = *Showing<PauseDialog>();
        EXPECT_EQ(pause.CutLevelText->Content(), "1-1");
        // CalcPropsNum charges the chosen boosters only when this flag is set, so a pause has to
        // open with it cleared or merely pausing would cost boosters.
        EXPECT_FALSE(Player().isChooseInPause);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        taps_.Tap(close ? *pause.closeBtn : *pause.continueBtn);
        EXPECT_EQ(engine::Time::TimeScale(), 1) << close;
        EXPECT_FALSE(Showing<PauseDialog>()) << close;
    }
}

TEST_F(LevelDialogsTest, QuittingCostsAStaminaPointButNeverGoesBelowZero) {
    // With 3 points quitting leaves 2; with 0 it leaves 0, not -1.
    for (const int stamina : {3, 0}) {
        Enter();
        Player().StaminaNum(stamina);
        taps_.Tap("OrderCanvas/PauseBtn");
        taps_.Tap(*Showing<PauseDialog>()->exitBtn);
        ExitConfirmDialog& quit = *Showing<ExitConfirmDialog>();
        EXPECT_EQ(quit.LevelIndexText->Content(), "1-1");
        EXPECT_TRUE(Showing<PauseDialog>()) << "overlaid on the pause";
        // The first visit backs out, to show that the pause is still there underneath; the second
        // one confirms.
        taps_.Tap(*quit.closeBtn);
        EXPECT_FALSE(Showing<ExitConfirmDialog>());
        ASSERT_TRUE(Showing<PauseDialog>());

        taps_.Tap(*Showing<PauseDialog>()->exitBtn);
        // The record already holds the loads that led into the level, so it is emptied to leave
        // just the one caused by quitting.
        loaded_.clear();
        taps_.Tap(*Showing<ExitConfirmDialog>()->okBtn);
        EXPECT_THAT(loaded_, ElementsAre("Lobby"));
        EXPECT_EQ(Player().StaminaNum(), stamina > 0 ? stamina - 1 : 0);
    }
}

TEST_F(LevelDialogsTest, ATapOnTheBoardUnderAnyDialogDoesNothing) {
    // The second entry opens two dialogs, one over the other; the rest open one each.
    const std::vector<std::function<void()>> opens = {
        [] { PauseDialog::Show(); },
        [] { PauseDialog::Show(); ExitConfirmDialog::Show(); },
        [] { CustomerLackDialog::Show(); },
        [] { TimeLackDialog::Show(); },
        [] { ExtraChoiceDialog::Show(SecondGoalType::Rubbish); },
        [] { LevelSucceedDialog::Show(); },
        [] { LevelFailDialog::Show(true); },
    };
    Boot();
    Player().IsFinishGuidance(true);
    for (std::size_t i = 0; i < opens.size(); ++i) {
        EnterLevel(10101, 1);
        opens[i]();
        // Read after opening, since the baseline is 2 for the stacked pair and 1 for the others.
        const std::size_t shown = Dialogs().size();
        // The tap lands on whatever lies on top at the button's place. If a dialog left the button
        // uncovered, a PauseDialog would be added to the record.
        taps_.Tap("OrderCanvas/PauseBtn");
        EXPECT_EQ(Dialogs().size(), shown) << "dialog " << i << " let the pause button through";
    }
}

TEST_F(LevelDialogsTest, TheCustomerShortageSellsCustomersFromTheStockOrForAVideo) {
    Enter();
    struct Case {
        const char* why;
        int stock;
        std::function<void(testing_support::TapDriver&, CustomerLackDialog&)> act;
        // The customers column is the top bar's count afterwards, where -1 means that no customers
        // were sold.
        int stockAfter, customers;
        bool closed;
        std::string toast;
    };
    // The second row calls the handler directly, because the use button is inactive without stock
    // and can't be tapped. The third row taps the lack button that stands in its place and expects
    // no change at all.
    const Case cases[] = {
        {"use", 2, [](testing_support::TapDriver& taps, CustomerLackDialog& d) { taps.Tap(*d.UsePropBtn); }, 1, 3, true, ""},
        {"use without stock", 0, [](testing_support::TapDriver&, CustomerLackDialog& d) { d.OnUsePropAddThreeRole(); }, 0, -1, false,
         "Not enough diamonds"},
        {"the lack button over use", 0, [](testing_support::TapDriver& taps, CustomerLackDialog& d) { taps.Tap(*d.PropLackBtn); }, 0, -1,
         false, ""},
        {"a watched video", 0,
         [this](testing_support::TapDriver& taps, CustomerLackDialog& d) {
             // The placement is checked while the request is still open. A watched video gives one
             // customer, where the stock item gives three.
             taps.Tap(*d.watchVideoBtn);
             EXPECT_EQ(LastVideo(), "addOneRole");
             EndVideo(true);
         },
         0, 1, true, ""},
        {"a video not watched", 1,
         [this](testing_support::TapDriver& taps, CustomerLackDialog& d) {
             // A video broken off gives nothing and leaves both the stock of 1 and the dialog as
             // they were.
             taps.Tap(*d.watchVideoBtn);
             EndVideo(false);
         },
         1, -1, false, ""},
    };
    for (const Case& c : cases) {
        EnterLevel(10101, 1);
        Player().ExtraThreeCustomerNum(c.stock);
        // A marker no sale can produce: selling writes the number of customers here, so a
        // remaining -1 proves that nothing was sold.
        Bar().cutPersonNum = -1;
        CustomerLackDialog::Show();
        CustomerLackDialog& dialog = *Showing<CustomerLackDialog>();
        EXPECT_EQ(dialog.ExtraCustomerNumText->Content(), ":" + std::to_string(c.stock)) << c.why;
        // Just one of the two buttons is active: use with a stock of 1 or more, lack with none.
        EXPECT_EQ(dialog.UsePropBtn->ActiveSelf(), c.stock > 0) << c.why;
        EXPECT_EQ(dialog.PropLackBtn->ActiveSelf(), c.stock < 1) << c.why;
        EXPECT_TRUE(Fired("客人不足"));
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        // The action may close the dialog, so the reference isn't read after this; the checks
        // below look the dialog up again.
        c.act(taps_, dialog);
        Pump();
        EXPECT_EQ(Player().ExtraThreeCustomerNum(), c.stockAfter) << c.why;
        EXPECT_EQ(Bar().cutPersonNum, c.customers) << c.why;
        EXPECT_EQ(Showing<CustomerLackDialog>() == nullptr, c.closed) << c.why;
        // An ad's end runs the level on, even behind a dialog that stays.
        const bool videoEnded = std::string(c.why).find("video") != std::string::npos;
        // Time runs if either condition holds. The unwatched video keeps its dialog open yet
        // expects 1, while using without stock expects 0. The case's name is what marks it as a
        // video.
        EXPECT_EQ(engine::Time::TimeScale(), c.closed || videoEnded ? 1 : 0) << c.why;
        // An empty text in a row means that the toast isn't checked, not that none may appear.
        if (!c.toast.empty()) { EXPECT_EQ(ShownToast(), c.toast) << c.why; }
    }
}

TEST_F(LevelDialogsTest, TheTimeShortageSellsTimeFromTheStockForDiamondsOrForAVideo) {
    Enter();
    struct Case {
        const char* why;
        int stock, diamonds;
        std::function<void(testing_support::TapDriver&, TimeLackDialog&)> act;
        // The seconds are what the level clock gains: 30 from the stock or for diamonds, 10 from a
        // video.
        int stockAfter, diamondsAfter, seconds;
        bool closed;
        std::string toast;
    };
    // The two purchase rows hold a stock of 2 that must stay 2, which shows that buying spends
    // diamonds and not the stock. They also pin the limit: 100 diamonds are enough and leave 0, 99
    // are refused and stay 99.
    const Case cases[] = {
        {"use", 1, 0, [](testing_support::TapDriver& taps, TimeLackDialog& d) { taps.Tap(*d.useBtn); }, 0, 0, 30, true, ""},
        {"use without stock: the lack button takes the tap", 0, 0,
         [](testing_support::TapDriver& taps, TimeLackDialog& d) { taps.Tap(*d.useBtn); }, 0, 0, 0, false, ""},
        {"buy with exactly the price", 2, 100, [](testing_support::TapDriver& taps, TimeLackDialog& d) { taps.Tap(*d.buyBtn); }, 2, 0,
         30, true, ""},
        {"buy one diamond short", 2, 99, [](testing_support::TapDriver& taps, TimeLackDialog& d) { taps.Tap(*d.buyBtn); }, 2, 99, 0,
         false, "钻石不足"},
        {"a watched video", 0, 0,
         [this](testing_support::TapDriver& taps, TimeLackDialog& d) {
             taps.Tap(*d.watchVideoBtn);
             EXPECT_EQ(LastVideo(), "timeLackVideo");
             EndVideo(true);
         },
         0, 0, 10, true, ""},
    };
    for (const Case& c : cases) {
        EnterLevel(10101, 1);
        Player().ExtraTimeNum(c.stock);
        Player().DiamondNum(c.diamonds);
        // Progress adds up from case to case, so each case measures from its own start.
        const int achieved = AchievementProgress(AchievementType::UseMoreTime);
        // Starting from 0 makes the clock's value afterwards equal to the time sold.
        Bar().gameTime = 0;
        TimeLackDialog::Show();
        TimeLackDialog& dialog = *Showing<TimeLackDialog>();
        EXPECT_EQ(dialog.Extra30STimeNumText->Content(), " : " + std::to_string(c.stock)) << c.why;
        EXPECT_EQ(dialog.PropLackBtn->ActiveSelf(), c.stock < 1) << c.why;
        EXPECT_TRUE(Fired("时间不足"));
        c.act(taps_, dialog);
        Pump();
        EXPECT_EQ(Player().ExtraTimeNum(), c.stockAfter) << c.why;
        EXPECT_EQ(Player().DiamondNum(), c.diamondsAfter) << c.why;
        EXPECT_EQ(Bar().gameTime, c.seconds) << c.why;
        // The comparison adds 1 for a sale of 30 seconds, from stock or for diamonds, and 0
        // otherwise; the 10 seconds of a video don't count towards the achievement.
        EXPECT_EQ(AchievementProgress(AchievementType::UseMoreTime), achieved + (c.seconds == 30)) << c.why;
        EXPECT_EQ(Showing<TimeLackDialog>() == nullptr, c.closed) << c.why;
        EXPECT_EQ(engine::Time::TimeScale(), c.closed ? 1 : 0) << c.why;
        if (!c.toast.empty()) { EXPECT_EQ(ShownToast(), c.toast) << c.why; }
    }
}

TEST_F(LevelDialogsTest, TheExtraChanceIsTakenFromTheStockForDiamondsOrForAReadyVideo) {
    Enter();
    struct Case {
        const char* why;
        int stock, diamonds;
        // Whether the host has a video to offer. Without one the button answers with a toast and
        // the dialog stays open.
        bool videoReady;
        std::function<void(testing_support::TapDriver&, ExtraChoiceDialog&)> act;
        int stockAfter, diamondsAfter;
        bool closed;
        std::string toast;
    };
    // Taking the chance closes the dialog whether it is paid for by stock, by 100 diamonds or by a
    // video. Closing does too, but must leave the stock of 1 untouched. The row without stock
    // calls the handler directly.
    const Case cases[] = {
        {"OK", 1, 0, false, [](testing_support::TapDriver& taps, ExtraChoiceDialog& d) { taps.Tap(*d.okBtn); }, 0, 0, true, ""},
        {"OK without stock", 0, 0, false, [](testing_support::TapDriver&, ExtraChoiceDialog& d) { d.OnOKBtnClick(); }, 0, 0, false, ""},
        {"buy with exactly the price", 0, 100, false, [](testing_support::TapDriver& taps, ExtraChoiceDialog& d) { taps.Tap(*d.buyBtn); },
         0, 0, true, ""},
        {"buy one diamond short", 0, 99, false, [](testing_support::TapDriver& taps, ExtraChoiceDialog& d) { taps.Tap(*d.buyBtn); }, 0,
         99, false, "钻石不足"},
        {"no video ready", 0, 0, false, [](testing_support::TapDriver& taps, ExtraChoiceDialog& d) { taps.Tap(*d.watchVideoBtn); }, 0, 0,
         false, "No video is available right now. Please try again later."},
        {"a watched video", 0, 0, true,
         [this](testing_support::TapDriver& taps, ExtraChoiceDialog& d) {
             taps.Tap(*d.watchVideoBtn);
             EXPECT_EQ(LastVideo(), "extraChoice");
             EndVideo(true);
         },
         0, 0, true, ""},
        {"close", 1, 0, false, [](testing_support::TapDriver& taps, ExtraChoiceDialog& d) { taps.Tap(*d.closeBtn); }, 1, 0, true, ""},
    };
    // Seven rows for each of three side goals make 21 levels; the costs must not depend on the
    // goal.
    for (const SecondGoalType goal : {SecondGoalType::Patience, SecondGoalType::Rubbish, SecondGoalType::BlackFood}) {
        for (const Case& c : cases) {
            EnterLevel(10101, 1);
            Player().ExtraChoiceNum(c.stock);
            Player().DiamondNum(c.diamonds);
            // Set in each case, since the host lives through the whole test and would keep the
            // setting of the row before.
            host_.SetVideoReady(c.videoReady);
            const int achieved = AchievementProgress(AchievementType::UseExtraOpportunities);
            ExtraChoiceDialog::Show(goal);
            ExtraChoiceDialog& dialog = *Showing<ExtraChoiceDialog>();
            EXPECT_EQ(dialog.SecondGoal(), goal);
            EXPECT_EQ(dialog.ExtraChoiceNumText->Content(), " : " + std::to_string(c.stock)) << c.why;
            EXPECT_EQ(dialog.PropLackBtn->ActiveSelf(), c.stock < 1) << c.why;
            EXPECT_TRUE(Fired("额外机会"));
            EXPECT_EQ(engine::Time::TimeScale(), 0);
            c.act(taps_, dialog);
            Pump();
            EXPECT_EQ(Player().ExtraChoiceNum(), c.stockAfter) << c.why;
            EXPECT_EQ(Player().DiamondNum(), c.diamondsAfter) << c.why;
            // Only a chance taken from the stock counts: OK goes from 1 to 0 and adds 1, while a
            // purchase or a video stays at 0 and adds nothing.
            EXPECT_EQ(AchievementProgress(AchievementType::UseExtraOpportunities), achieved + (c.stockAfter < c.stock))
                << c.why;
            EXPECT_EQ(Showing<ExtraChoiceDialog>() == nullptr, c.closed) << c.why;
            if (!c.toast.empty()) { EXPECT_EQ(ShownToast(), c.toast) << c.why; }
            // The close row is left out because closing opens the fail dialog, which holds time at
            // 0 again.
            if (c.closed && std::string(c.why) != "close") { EXPECT_EQ(engine::Time::TimeScale(), 1) << c.why; }
        }
    }
}

TEST_F(LevelDialogsTest, ClosingAShortageFailsTheLevelAtTheNextPumpWithTimeHeld) {
    Boot();
    Player().IsFinishGuidance(true);
    for (const bool customers : {true, false}) {
        EnterLevel(10101, 1);
        if (customers) CustomerLackDialog::Show();
        else TimeLackDialog::Show();
        const auto& close = customers ? Showing<CustomerLackDialog>()->closeBtn : Showing<TimeLackDialog>()->closeBtn;
        const std::size_t before = Dialogs().size();
        taps_.Tap(*close);
        // The fail dialog isn't opened by the tap itself but at the next frame.
        Pump();
        // An assertion, so that the checks on the last dialog don't run against an older one.
        ASSERT_EQ(Dialogs().size(), before + 1) << customers;
        EXPECT_EQ(Dialogs().back().dialog, "LevelFailDialog");
        // The argument is true when the customers or the time ran out, and false when the side
        // goal was lost, as in the next test.
        EXPECT_EQ(Dialogs().back().argument, "true");
        EXPECT_EQ(engine::Time::TimeScale(), 0);
    }
}

TEST_F(LevelDialogsTest, ClosingTheExtraChanceFailsTheLevelWithTheSideGoalLost) {
    Enter(11301);
    ExtraChoiceDialog::Show(SecondGoalType::Patience);
    taps_.Tap(*Showing<ExtraChoiceDialog>()->closeBtn);
    EXPECT_EQ(Dialogs().back().dialog, "LevelFailDialog");
    EXPECT_EQ(Dialogs().back().argument, "false");
    EXPECT_TRUE(Showing<LevelFailDialog>()->WrongImg->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the fail dialog stops time again";
}

TEST_F(LevelDialogsTest, NothingIsSoldOnceTheLevelHasEnded) {
    Enter();
    Player().ExtraTimeNum(2);
    TimeLackDialog::Show();
    TimeLackDialog& shortage = *Showing<TimeLackDialog>();
    // Leaves a video request open, so that its reward arrives only after the fail dialog has ended
    // the level.
    shortage.OnWatchVideoBtnClick();
    LevelFailDialog::Show(true);
    EndVideo(true);
    // Called directly, since the fail dialog now lies on top. Both late ways to get time must come
    // to nothing: the stock stays 2 and the clock stays 0.
    shortage.OnUseBtnClick();
    EXPECT_EQ(Player().ExtraTimeNum(), 2);
    EXPECT_EQ(Bar().gameTime, 0);
    EXPECT_TRUE(Showing<LevelFailDialog>());
}

}  // namespace
