/*
 * Checks the two lobby widgets that pay diamonds for a watched video. Tests script whether a video
 * is ready and how it ends, use the widget, and compare the diamond count and the screens before
 * and after. The free button also depends on a saved start time, from which its two-minute rest is
 * counted and which one test writes directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/UI/FreeDiamond.h"
#include "client/UI/WatchAdDialog.h"
#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/gui/Button.h"
#include "framework/assets/Config.h"
#include "lobby/LobbyFixture.h"
#include "lobby/UI/MainBoard.h"
#include "lobby/UI/SettingDialog.h"
#include "progress/GlobalData.h"
#include "progress/UI/TimeUtil.h"
#include "support/StackScreens.h"
#include "support/StartedClient.h"
#include "support/Toasts.h"

namespace {

using ZOdirid::Security::EncryptedPrefs;

// The lobby of the booted game on a scripted host.
class RewardWidgetsTest : public lobby_test::LobbyFixture {
protected:
    RewardWidgetsTest() {
        EnterLobby();
        CloseSignIn();
    }
    // Neither lookup is checked for null, so the lobby must be open and hold this path before the
    // helpers are called.
    static engine::SceneObject& FreeObject() { return *UI::MainBoard::Ins()->Owner().Find("LeftBtns/FreeDiamond"); }
    static UI::FreeDiamond& Free() { return *FreeObject().GetComponent<UI::FreeDiamond>(); }
    static bool FreeEnabled() { return Free().buttonSelf->Interactable(); }
    static int Diamonds() { return GlobalData::Ins()->DiamondNum(); }
    std::int64_t Now() const { return UI::TimeUtil::Timestamp(); }
};

TEST_F(RewardWidgetsTest, TheFreeDiamondButtonRestsForTwoMinutesAfterAReward) {
    struct Case {
        const char* why;
        std::int64_t secondsSinceReward;
        bool enabled;
    };
    ASSERT_FALSE(EncryptedPrefs::hasKey(UI::FreeDiamond::kStartTimeKey));
    EXPECT_TRUE(FreeEnabled()) << "never rewarded";
    // The rest ends at exactly 120 s: 119 keeps the button off, 120 turns it on. An elapsed time
    // of -30 also counts as less than 120.
    const Case cases[] = {
        {"119 s after", 119, false},
        {"120 s after", 120, true},
        {"the clock set back before the reward", -30, false},
    };
    for (const Case& c : cases) {
        EncryptedPrefs::SetLong(UI::FreeDiamond::kStartTimeKey, Now() - c.secondsSinceReward);
        // The button picks up the stored time on the next frame.
        runner_.Frames(1);
        EXPECT_EQ(FreeEnabled(), c.enabled) << c.why;
    }
}

TEST_F(RewardWidgetsTest, AWatchedFreeVideoPaysTwentyOnceTheIconsLandAndOnlyThenStartsTheRest) {
    VideoReady(true);
    const int before = Diamonds();
    taps_.Tap(FreeObject());
    EXPECT_EQ(LastVideo(), "freeDiamond");
    EXPECT_TRUE(testing_support::LastReported("免费钻石"));
    host_.StartAd("showVideoAds");
    host_.FinishAd("showVideoAds", true);
    // Two frames are enough for the video's result to be handled but far too few for the icons to
    // land.
    runner_.Frames(2);
    const std::int64_t videoEnded = Now();
    EXPECT_EQ(Diamonds(), before) << "the icons are still flying";
    EXPECT_EQ(EncryptedPrefs::GetLong(UI::FreeDiamond::kStartTimeKey, 0), 0) << "the rest starts when they land";
    runner_.Seconds(3);
    EXPECT_EQ(Diamonds(), before + 20);
    const std::int64_t landed = EncryptedPrefs::GetLong(UI::FreeDiamond::kStartTimeKey, 0);
    // Later than the video's end, so the rest is counted from the payment and not from the ad.
    EXPECT_GT(landed, videoEnded);
    EXPECT_LE(landed, Now());
    EXPECT_FALSE(FreeEnabled());
}

TEST_F(RewardWidgetsTest, WithoutAVideoTheButtonsTipAndAskNothing) {
    VideoReady(false);
    taps_.Tap(FreeObject());
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    UI::WatchAdDialog::Show();
    runner_.Frames(1);
    Top<UI::WatchAdDialog>()->OnSureClick();
    EXPECT_EQ(VideoRequests(), 0u);
    EXPECT_FALSE(testing_support::LastReported("免费钻石"));
    EXPECT_FALSE(testing_support::LastReported("更多钻石"));
}

TEST_F(RewardWidgetsTest, TheWatchAdDialogPaysItsDiamondsAndClosesEverythingAboveTheMainBoard) {
    VideoReady(true);
    // A second dialog underneath shows that the reward closes the whole stack down to the main
    // board, not just the dialog itself.
    UI::SettingDialog::Show();
    UI::WatchAdDialog::Show();
    runner_.Frames(1);
    ASSERT_TRUE(TopScreenIs("WatchAdDialog"));
    const int before = Diamonds();
    taps_.Tap(*Top<UI::WatchAdDialog>()->SureBtn);
    EXPECT_EQ(LastVideo(), "moreDiamond");
    EXPECT_TRUE(testing_support::LastReported("更多钻石"));
    VideoEnds(false);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(TopScreenIs("WatchAdDialog")) << "an unwatched video changes nothing";

    taps_.Tap(*Top<UI::WatchAdDialog>()->SureBtn);
    VideoEnds(true);
    // The amount comes from the configuration, where the free button's test expects a fixed 20.
    EXPECT_EQ(Diamonds(), before + UI::Config::Ins()->moreDiamondNum);
    EXPECT_TRUE(TopScreenIs("MainBoard"));
}

}  // namespace
