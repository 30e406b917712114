/*
 * Checks the toast, the busy overlay, the black fader and the common dialog, mostly by letting
 * time run and reading text, opacity or active state at chosen moments. The toast and the dialog
 * need a screen stack and must log when it is gone, while the overlay and the fader are single
 * objects built by Overlay. Some tests stop game time to show that the screens go by real time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "lobby/LobbyTest.h"
#include "lobby/UI/Black.h"
#include "lobby/UI/CommonDialog.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/WaitTip.h"
#include "support/LogCapture.h"

namespace {

using testing_support::ShownToast;

class MessageScreensTest : public lobby_test::LobbyTest {
protected:
    // A full-screen object with a canvas group and component T, as the boot scene's overlays.
    template <class T>
    T& Overlay(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* group = object->AddComponent<engine::gui::CanvasGroup>();
        // The object stays inactive until the component has its canvas group, so code that runs on
        // activation finds the group in place.
        object->SetActive(false);
        auto* overlay = object->AddComponent<T>();
        overlay->CanvasGroup = group;
        object->SetActive(true);
        return *overlay;
    }

    // Null when no screen is open, and also when the top screen is not a common dialog.
    UI::CommonDialog* TopDialog() const {
        const auto& pages = lobby_->Pages;
        if (pages.empty() || pages.back().Groups.empty()) return nullptr;
        return pages.back().Groups.back()->Items.back().Instance->GetComponent<UI::CommonDialog>();
    }
};

TEST_F(MessageScreensTest, ASecondToastRestartsWithItsTextAndHoldsItsFullTwoSecondsAlsoWhenTimeStands) {
    for (float scale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(scale);
        UI::CommonTip::Show("first");
        runner_.Seconds(0.5);
        EXPECT_EQ(ShownToast(), "first");
        // This comes 0.5 s into the first toast, which would end at 2 s, or 1.5 s into the second.
        // The looks at 1.1, 1.9 and 2.1 s after the second one's start therefore show it at full
        // strength, fading and gone, each by its own clock.
        UI::CommonTip::Show("second");
        EXPECT_EQ(ShownToast(), "second");
        runner_.Seconds(1.1);
        EXPECT_EQ(ShownToast(), "second") << "1.6 s after the first, the second still shows; scale " << scale;
        EXPECT_FLOAT_EQ(UI::CommonTip::Ins()->CanvasGroup->Alpha(), 1);
        runner_.Seconds(0.8);
        EXPECT_EQ(ShownToast(), "second") << "fading out";
        runner_.Seconds(0.2);
        EXPECT_EQ(ShownToast(), "") << "gone 2 s after its own start; scale " << scale;
    }
}

TEST_F(MessageScreensTest, ToastWithoutATipStackLogsAndShowsNothing) {
    UI::ModTip::Ins()->Owner().Destroy();
    // The frame lets the destruction take effect before the toast looks for its stack.
    runner_.Frames(1);
    testing_support::LogCapture log;
    UI::CommonTip::Show("lost");
    EXPECT_EQ(ShownToast(), "");
    EXPECT_TRUE(log.Contains("no tip stack"));
}

TEST_F(MessageScreensTest, BusyOverlayShowsOnlyAfterASecondOfRealTime) {
    UI::WaitTip& wait = Overlay<UI::WaitTip>("WaitTip");
    EXPECT_FALSE(wait.Owner().ActiveSelf()) << "hidden until shown";

    wait.Show();
    EXPECT_TRUE(wait.Owner().ActiveSelf()) << "blocks taps at once";
    runner_.Seconds(0.8);
    EXPECT_EQ(wait.CanvasGroup->Alpha(), 0);
    wait.Hide();
    // The wait runs past the moment when the overlay would have begun to appear, so a delayed fade
    // that Hide failed to stop would be seen.
    runner_.Seconds(1);
    EXPECT_FALSE(wait.Owner().ActiveSelf());
    EXPECT_EQ(wait.CanvasGroup->Alpha(), 0) << "hidden at 0.8 s: never visible";

    engine::Time::SetTimeScale(0);
    wait.Show();
    // 1.05 s is just past the one-second delay, so the fade has barely begun; at 3 s in total it
    // must be complete.
    runner_.Seconds(1.05);
    EXPECT_GT(wait.CanvasGroup->Alpha(), 0) << "fading in from 1 s, in real time";
    runner_.Seconds(1.95);
    EXPECT_FLOAT_EQ(wait.CanvasGroup->Alpha(), 1);
    // No frame runs between Hide and the check, so the opacity has to drop at once.
    wait.Hide();
    EXPECT_EQ(wait.CanvasGroup->Alpha(), 0);
}

TEST_F(MessageScreensTest, FaderGoesToBlackAndBackCallingEachStepOnce) {
    UI::Black& black = Overlay<UI::Black>("Black");
    EXPECT_FALSE(black.Owner().ActiveSelf());
    std::vector<std::string> calls;
    black.FadeOutIn(1, [&] { calls.push_back("out"); }, [&] { calls.push_back("in"); });
    // 0.65 s falls after the turn at black and before the end of the one-second fade; the next
    // look, at 1.15 s, comes after the end.
    runner_.Seconds(0.65);
    EXPECT_EQ(calls, std::vector<std::string>{"out"});
    EXPECT_GT(black.CanvasGroup->Alpha(), 0) << "on its way back to clear";
    runner_.Seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(black.Owner().ActiveSelf());

    black.FadeIn(0.5, [&] { calls.push_back("clear"); });
    EXPECT_EQ(black.CanvasGroup->Alpha(), 1);
    // Started while the first fade is still at black. That fade's callback must be dropped, which
    // leaves three calls in all: out, in and clear again.
    black.FadeIn(0.5, [&] { calls.push_back("clear again"); });
    runner_.Seconds(0.7);
    EXPECT_EQ(calls.back(), "clear again") << "a new fade replaces the running one";
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MessageScreensTest, DialogShowsItsTextsAndHidesAnEmptyPart) {
    struct Case {
        std::string content, confirm;
        bool contentShown, buttonShown;
    };
    for (const Case& c : {Case{"Out of stamina", "Buy", true, true}, Case{"", "Buy", false, true},
                          Case{"Just a note", "", true, false}}) {
        UI::CommonDialog::Show(c.content, c.confirm, {});
        UI::CommonDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ContentText->Owner().ActiveSelf(), c.contentShown) << c.content;
        EXPECT_EQ(dialog->ContentText->Content(), c.content);
        EXPECT_EQ(dialog->ConfirmText->Content(), c.confirm);
        // Unlike ActiveSelf, this is also false when a parent is switched off, so it does not
        // matter which object hides the button.
        EXPECT_EQ(dialog->ConfirmBtn->Owner().ActiveInHierarchy(), c.buttonShown) << c.confirm;
        // Takes the dialog off the stack so that the next case finds its own on top.
        lobby_->Back(true);
    }
    UI::CommonDialog::Alert("x", {});
    EXPECT_EQ(TopDialog()->ConfirmText->Content(), "OK");
}

TEST_F(MessageScreensTest, ConfirmClosesTheDialogBeforeItsActionSoTheNextDialogLandsOnTheScreenBelow) {
    // Gives the dialog a screen to lie on, so that closing it leaves a group behind for the second
    // dialog to join.
    lobby_->Cover(std::vector<std::string>{"UI/AlphaBG"}, false, {});
    UI::CommonDialog::Alert("first", "Next", [] { UI::CommonDialog::Alert("second", {}); });
    UI::CommonDialog* first = TopDialog();
    first->ConfirmBtn->Clicked().Invoke();
    runner_.Frames(1);
    ASSERT_EQ(lobby_->Pages.size(), 1u);
    const auto& groups = lobby_->Pages.back().Groups;
    // If the action ran before the closing, the going back would hit the second dialog and leave
    // the first one on top.
    ASSERT_EQ(groups.size(), 2u) << "the screen below and the second dialog's group";
    EXPECT_EQ(TopDialog()->ContentText->Content(), "second");
}

TEST_F(MessageScreensTest, DialogWithoutALobbyStackLogsAndShowsNothing) {
    lobby_->Owner().Destroy();
    runner_.Frames(1);
    testing_support::LogCapture log;
    UI::CommonDialog::Alert("nowhere", {});
    EXPECT_TRUE(log.Contains("no lobby screen stack"));
}

}  // namespace
