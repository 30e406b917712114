/*
 * Tests the sign-in dialog by invoking its two buttons, the plain claim and the one that plays a
 * video, against a scripted ad host. The fixture writes the week's slot states and the stored
 * "IsDoubleSign" value, and the dialog reads both when it opens. A claim then changes the
 * diamonds, the slot, the stored value and the reported event, which the tests compare. A video
 * pays only once its end has been played through the host and the engine has stepped.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/GameClient/Client.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "data/localization/ModLocalization.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/res/TextAsset.h"
#include "lobby/UI/DailyBonusDialog.h"
#include "progress/DataController.h"
#include "progress/ModAchievement.h"
#include "progress/ModSign.h"
#include "progress/ModulesFixture.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"
#include "support/Toasts.h"

namespace {

using ZOdirid::Security::EncryptedPrefs;

// Must equal the amount for day 3 in the table that the fixture installs.
constexpr int kDay3Reward = 20;

// The sign-in of a week whose first two days are claimed and whose third is offered today, with a
// third day worth 20 diamonds and a client whose video readiness the test sets.
class DailyBonusDialogTest : public progress_test::ModulesFixture {
protected:
    // The reward table is replaced and read before any dialog can open, and the client is started
    // before the ad module is added. The step lets the new components start before the week is
    // written.
    DailyBonusDialogTest() {
        engine::SceneObject::Create("ModLocalization")->AddComponent<ModLocalization>();
        DataController& tables = *DataController::Ins();
        // Each pair is a day and its diamonds. Days 3 and 4 both pay 20, so the amount alone does
        // not tell these two apart; the slot states and the event's day do.
        tables.DailySignRewardConfig = std::make_shared<const engine::res::TextAsset>(
            R"({"Daily": {"Columes": ["day", "diamonds"], "Values": [[1, 5], [2, 10], [3, 20], [4, 20], [5, 25], [6, 30], [7, 50]]}})");
        tables.ReadTable();
        client_ = std::make_unique<testing_support::StartedClient>(*engine_, testing_support::StartedClient::On::ScriptedHost);
        engine::SceneObject::Create("ModMenu")->AddComponent<ModAd>();
        Make<ModAchievement>();
        engine_->Step(0.0f);
        Week({SignState::hasget, SignState::hasget, SignState::hasselect}, 2);
    }

    // Today's slot and the week's first states (the rest are later days), as at a day's first start.
    void Week(std::vector<SignState> first, int today) {
        // Slots count from 0, so a today of 2 means day 3. The list must not be longer than the
        // week, as the index is not checked. The stored 2 means that nothing has been claimed
        // today: a plain claim lowers it to 1, and the video claim to 0.
        ModSign& sign = Make<ModSign>();
        sign._signInfos.fill(SignState::hasnot);
        for (std::size_t i = 0; i < first.size(); ++i) sign._signInfos[i] = first[i];
        sign.TodayNum = today;
        EncryptedPrefs::SetInt("IsDoubleSign", 2);
    }

    UI::DailyBonusDialog& Open() {
        UI::DailyBonusDialog::Show();
        // Takes the newest item of the last group on the last page, so it finds the dialog only
        // right after it has been shown.
        return *lobby_->Pages.back().Groups.back()->Items.back().Instance->GetComponent<UI::DailyBonusDialog>();
    }
    // The step lets the closing take effect before the next dialog is shown. References to the
    // earlier dialog should not be used afterwards.
    UI::DailyBonusDialog& Reopen() {
        lobby_->Back(true);
        engine_->Step(0.0f);
        return Open();
    }
    void VideoReady(bool ready) const { Host().SetVideoReady(ready); }
    // Answers the last video request.
    void VideoEnds(bool watched) {
        Host().StartAd("showVideoAds");
        Host().FinishAd("showVideoAds", watched);
        engine_->Step(0.0f);
        engine_->Step(0.0f);
    }
    testing_support::ScriptedHost& Host() const { return *client_->Scripted(); }

    int Diamonds() const { return player_->DiamondNum(); }
    static bool Enabled(const engine::Handle<engine::gui::Button>& button) { return button->Interactable(); }
    static std::string VideoText(const UI::DailyBonusDialog& dialog) { return dialog.DoubleBtnText->Content(); }
    // Returns the parameters in the order they were reported, so a comparison checks order as well
    // as values. The empty case returns early because back() on an empty list is undefined, and a
    // fatal assertion cannot be used in a function that returns a value.
    static std::vector<std::pair<std::string, std::string>> LastSignEvent() {
        const auto fired = testing_support::ReportedEvents();
        EXPECT_FALSE(fired.empty());
        if (fired.empty()) return {};
        EXPECT_EQ(fired.back().id, "签到");
        std::vector<std::pair<std::string, std::string>> params;
        for (const auto& [name, value] : fired.back().params) params.emplace_back(name, fired.back().Param(name));
        return params;
    }

    std::unique_ptr<testing_support::StartedClient> client_;
};

TEST_F(DailyBonusDialogTest, ANormalClaimPaysTheDayAndLeavesTheVideoWhichThenPaysTheDayAgain) {
    const int before = Diamonds();
    UI::DailyBonusDialog& dialog = Open();
    EXPECT_TRUE(Enabled(dialog.GetBtn));
    EXPECT_EQ(VideoText(dialog), LocalizedUtil::T("UI_DAILYBONUSDIALOG_SETGREY_1"));

    // The plain claim pays 20 and leaves the video button open, with the stored value going from 2
    // to 1.
    dialog.GetBtn->Clicked().Invoke();
    EXPECT_EQ(Diamonds(), before + kDay3Reward);
    EXPECT_FALSE(Enabled(dialog.GetBtn));
    EXPECT_TRUE(Enabled(dialog.DoubleBtn));
    EXPECT_EQ(VideoText(dialog), LocalizedUtil::T("UI_DAILYBONUSDIALOG_SETGREY_1")) << "the text follows the stored multiplier of before";
    EXPECT_EQ(EncryptedPrefs::GetInt("IsDoubleSign", -1), 1);
    EXPECT_EQ(ModSign::Ins()->_signInfos[2], SignState::hasget);
    EXPECT_TRUE(dialog.DailyItems[2]->HasGetObj->ActiveSelf());
    EXPECT_EQ(LastSignEvent(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Day", "3"}, {"Multiplier", "1"}, {"All days claimed", "False"}}));

    // The video's text is read from the stored value on opening, so the change to 1 shows only in
    // a new dialog.
    UI::DailyBonusDialog& again = Reopen();
    EXPECT_FALSE(Enabled(again.GetBtn));
    EXPECT_TRUE(Enabled(again.DoubleBtn));
    EXPECT_EQ(VideoText(again), LocalizedUtil::T("UI_DAILYBONUSDIALOG_SETGREY"));

    // The video pays the day's 20 once more, 40 over the start in total, and the stored value
    // reaches 0, which greys both buttons.
    VideoReady(true);
    again.DoubleBtn->Clicked().Invoke();
    EXPECT_EQ(Host().LastAdPlacement("showVideoAds"), "daily_bonus");
    EXPECT_EQ(Diamonds(), before + kDay3Reward) << "nothing before the video ends";
    VideoEnds(true);
    EXPECT_EQ(Diamonds(), before + 2 * kDay3Reward);
    EXPECT_FALSE(Enabled(again.GetBtn));
    EXPECT_FALSE(Enabled(again.DoubleBtn));
    EXPECT_EQ(EncryptedPrefs::GetInt("IsDoubleSign", -1), 0);
}

// With nothing claimed yet, one video pays 2 x 20 = 40 at once and is reported with multiplier 2.
// Reopening proves that the greyed buttons come from stored state and not from the dialog's own
// memory.
TEST_F(DailyBonusDialogTest, AVideoFirstPaysDoubleAndGreysBothAlsoAfterReopening) {
    const int before = Diamonds();
    VideoReady(true);
    Open().DoubleBtn->Clicked().Invoke();
    VideoEnds(true);
    EXPECT_EQ(Diamonds(), before + 2 * kDay3Reward);
    EXPECT_EQ(LastSignEvent()[1], (std::pair<std::string, std::string>{"Multiplier", "2"}));
    UI::DailyBonusDialog& again = Reopen();
    EXPECT_FALSE(Enabled(again.GetBtn));
    EXPECT_FALSE(Enabled(again.DoubleBtn));
}

TEST_F(DailyBonusDialogTest, NoReadyVideoOnlyShowsTheTipAndAnUnfinishedOneClaimsNothing) {
    const int before = Diamonds();
    // Taken before the click, so the check shows that a video that is not ready is not even
    // requested.
    const std::size_t requests = Host().AdRequests("showVideoAds");
    UI::DailyBonusDialog& dialog = Open();
    dialog.DoubleBtn->Clicked().Invoke();
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    EXPECT_EQ(Host().AdRequests("showVideoAds"), requests);

    VideoReady(true);
    dialog.DoubleBtn->Clicked().Invoke();
    // An unwatched end must leave everything as it was: the diamonds, both buttons and today's
    // slot, which is still on offer.
    VideoEnds(false);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(Enabled(dialog.GetBtn));
    EXPECT_TRUE(Enabled(dialog.DoubleBtn));
    EXPECT_EQ(ModSign::Ins()->_signInfos[2], SignState::hasselect);
}

TEST_F(DailyBonusDialogTest, EveryClaimCountsADayPlayedAndTheDotFollowsTheOffer) {
    RedPointController& dots = Lobby();
    // The controller needs an object to switch, so a plain one stands as the dot. It is turned on
    // first, which makes the later check prove that the claim turned it off.
    engine::SceneObject* signDot = engine::SceneObject::Create("SignPoint");
    dots.SignPoint = signDot;
    dots.SetSignPoint(true);
    // Returns -1 when the achievement is absent, so that case cannot be mistaken for a progress of
    // 0.
    auto playDays = [] {
        for (const auto& info : ModAchievement::Ins()->AchievementInfos())
            if (info->Type() == AchievementType::PlayDays) return info->Progress;
        return -1;
    };
    UI::DailyBonusDialog& dialog = Open();
    dialog.GetBtn->Clicked().Invoke();
    EXPECT_FALSE(signDot->ActiveSelf());
    VideoReady(true);
    dialog.DoubleBtn->Clicked().Invoke();
    VideoEnds(true);
    // One day is counted for the plain claim and one for the video claim, although both belong to
    // slot 2.
    EXPECT_EQ(playDays(), 2) << "both claims of one day count";
}

TEST_F(DailyBonusDialogTest, TheSeventhClaimedDayReportsTheFullWeek) {
    // Six slots are already claimed and the last, index 6, is on offer. Claiming it leaves no open
    // slot, so the event carries day 7 and "True", where the claim of day 3 carried "False".
    Week({SignState::hasget, SignState::hasget, SignState::hasget, SignState::hasget, SignState::hasget,
          SignState::hasget, SignState::hasselect},
         6);
    Open().GetBtn->Clicked().Invoke();
    EXPECT_EQ(LastSignEvent(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Day", "7"}, {"Multiplier", "1"}, {"All days claimed", "True"}}));
}

// The state objects each slot state shows, as the game shows them.
TEST_F(DailyBonusDialogTest, EachDayShowsTheObjectsOfItsState) {
    struct Row {
        SignState state;
        bool hasNot, hasGet, hasSelected, mark;
    };
    // Gives the first three slots a different state each. The fourth keeps the state that Week
    // fills in for later days, so four slots cover the four states.
    Week({SignState::haspass, SignState::hasget, SignState::hasselect}, 2);
    UI::DailyBonusDialog& dialog = Open();
    const Row rows[] = {
        {SignState::haspass, true, false, false, false},
        {SignState::hasget, false, true, false, true},
        {SignState::hasselect, true, false, false, false},
        {SignState::hasnot, false, false, true, false},  // a later day shows the selected object
    };
    // Row i describes slot i, so the table's order must match the states set above. Today's slot
    // and a passed one show the same objects, and only the claimed slot has the mark.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const UI::DailyItem& item = *dialog.DailyItems[i];
        EXPECT_EQ(item.HasNotObj->ActiveSelf(), rows[i].hasNot) << i;
        EXPECT_EQ(item.HasGetObj->ActiveSelf(), rows[i].hasGet) << i;
        EXPECT_EQ(item.HasSelectedObj->ActiveSelf(), rows[i].hasSelected) << i;
        EXPECT_EQ(item.Mark->ActiveSelf(), rows[i].mark) << i;
    }
    // The title is the slot index plus one, and the amount comes from the fixture's table: slot 2
    // gives "Day 3" and "x20".
    EXPECT_EQ(dialog.DailyItems[2]->TitleText->Content(), "Day 3");
    EXPECT_EQ(dialog.DailyItems[2]->DiamondNumText->Content(), "x20");
}

}  // namespace
