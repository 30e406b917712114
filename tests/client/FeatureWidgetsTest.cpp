/*
 * Drives small client widgets through simulated time and a scripted host: the rating dialog, the
 * social button, the more-games button, buttons shown by configuration flags, and the QR code
 * dialog. A test invokes a button's click event, finds the resulting call in the host's list, and
 * answers it with the callback id taken from that call's arguments. The answer takes effect only
 * after two more frames, so expectations on it follow Replies(). The last test does without the
 * fixture because it needs two engines, one after the other, over the same preference file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/GameClient/Client.h"
#include "client/ModMenu.h"
#include "client/OppoMoreGame.h"
#include "client/SNSButton.h"
#include "client/ShowByNetConfig.h"
#include "client/UI/EvaluateDialog.h"
#include "client/UI/QRCodeDialog.h"
#include "client/VUtil/SNSButtonSet.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/io/TempDir.h"
#include "lobby/LobbyTest.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"
#include "support/QRReader.h"
#include "support/ScriptedHost.h"
#include "support/StackScreens.h"
#include "support/StartedClient.h"
#include "support/Toasts.h"

namespace {

using GameClient::Client;
using testing_support::StartedClient;

// The lobby's stack and the client on a scripted host.
class FeatureWidgetsTest : public lobby_test::LobbyTest {
protected:
    testing_support::ScriptedHost& Host() const { return *client_.Scripted(); }
    // An object with a button and, under it, nothing else.
    static engine::SceneObject& ButtonObject(const char* name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        object->AddComponent<engine::gui::Button>();
        return *object;
    }
    // The host's replies reach their handlers two frames later.
    void Replies() { runner_.Frames(2); }

    // Needs the engine_ of the base class, which is built before this member and destroyed after
    // it.
    StartedClient client_{engine_, StartedClient::On::ScriptedHost};
};

TEST_F(FeatureWidgetsTest, ARatingAboveThreeAsksForTheStoreReviewAndAnyRatingCloses) {
    // The values 4 and 3 stand on either side of the limit: 4 adds a review call, 3 adds none.
    // Each pass opens a new dialog, so the five stars expected at first also show that the
    // previous rating was not carried over.
    for (const int stars : {5, 4, 3, 1}) {
        UI::EvaluateDialog::Show();
        runner_.Frames(1);
        auto* dialog = testing_support::TopScreen(*lobby_)->GetComponent<UI::EvaluateDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->StarGroup->Value(), 5) << "five stars at first";
        // Stars counts from zero, so a rating of 4 clicks Stars[3].
        dialog->StarGroup->Stars[static_cast<std::size_t>(stars - 1)]->Owner().GetComponent<engine::gui::Button>()->Clicked().Invoke();
        EXPECT_EQ(dialog->StarGroup->Value(), stars);
        // The host's list grows over the passes, so the check compares with the count before the
        // click: after 5 and 4 it holds two reviews and stays there for 3 and 1.
        const std::size_t reviews = Host().CallsOf("review").size();
        testing_support::LogCapture log;
        dialog->RateUsBtn->GetComponent<engine::gui::Button>()->Clicked().Invoke();
        runner_.Frames(1);
        EXPECT_EQ(Host().CallsOf("review").size(), reviews + (stars > 3 ? 1 : 0)) << stars;
        EXPECT_EQ(log.Count("Rateus succeed!"), stars > 3 ? 1 : 0) << stars;
        EXPECT_TRUE(lobby_->Pages.empty()) << "the dialog closed after " << stars;
    }
}

TEST_F(FeatureWidgetsTest, AFailedConnectionTipsAndASuccessfulOneGreysTheSocialButton) {
    engine::SceneObject& object = ButtonObject("FaceBookBtn");
    object.AddComponent<SNSButton>();
    engine::gui::Button& button = *object.GetComponent<engine::gui::Button>();
    EXPECT_TRUE(button.Interactable());
    button.Clicked().Invoke();
    ASSERT_EQ(Host().CallsOf("connectSNS").size(), 1u);
    EXPECT_EQ(std::get<std::string>(Host().CallsOf("connectSNS")[0].args.at(0)), "Facebook");
    // The second argument of the call is the id that routes the reply back to its handler.
    Host().Reply(std::get<std::int32_t>(Host().CallsOf("connectSNS")[0].args.at(1)), R"({"Status":false})");
    Replies();
    EXPECT_EQ(testing_support::ShownToast(), "Connect Failed");
    EXPECT_TRUE(button.Interactable());
    // A refused connection saves nothing, so the button stays usable and a second click asks the
    // host again.
    EXPECT_FALSE(ZOdirid::Security::EncryptedPrefs::GetBool(SNSButton::SnsState, false));

    button.Clicked().Invoke();
    // Index 1 is the second click's call; the call at index 0 was already answered with the
    // failure.
    Host().Reply(std::get<std::int32_t>(Host().CallsOf("connectSNS")[1].args.at(1)), R"({"Status":true})");
    Replies();
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(ZOdirid::Security::EncryptedPrefs::GetBool(SNSButton::SnsState, false));
}

TEST_F(FeatureWidgetsTest, TheMoreGamesButtonWaitsItsFirstSecondAndStandsStillWhileTimeIsFrozen) {
    engine::SceneObject* more = engine::SceneObject::Create("MoreGame");
    // The parent stays inactive while its child and component are added, so the component first
    // becomes active with the button already in place.
    more->SetActive(false);
    engine::SceneObject& button = ButtonObject("MoreGameBtn", more);
    more->AddComponent<OppoMoreGame>();
    more->SetActive(true);
    Client::Ins()->Config.SupportMoreGame = true;
    runner_.Seconds(0.9);
    EXPECT_FALSE(button.ActiveSelf()) << "hidden for its first second";
    // Together with the 0.9 seconds above this makes 1.2, just past the first second.
    runner_.Seconds(0.3);
    EXPECT_TRUE(button.ActiveSelf());

    // The flag changes while time is frozen. Three seconds would be ample for another evaluation,
    // so the button staying visible shows that the wait follows scaled time.
    engine::Time::SetTimeScale(0);
    Client::Ins()->Config.SupportMoreGame = false;
    runner_.Seconds(3);
    EXPECT_TRUE(button.ActiveSelf()) << "not evaluated again at time scale 0";
    engine::Time::SetTimeScale(1);
    runner_.Seconds(1.2);
    EXPECT_FALSE(button.ActiveSelf());
    // Invoke raises the event directly, so the handler runs although the button is hidden by now.
    button.GetComponent<engine::gui::Button>()->Clicked().Invoke();
    EXPECT_EQ(Host().CallsOf("moreGame").size(), 1u);
}

TEST_F(FeatureWidgetsTest, AFlagReadOnceStaysAsItWasWhileTheButtonSetFollowsItWithinASecond) {
    engine::SceneObject* dialog = engine::SceneObject::Create("Dialog");
    dialog->SetActive(false);
    engine::SceneObject& social = ButtonObject("FaceBookBtn", dialog);
    // The type has to be set before the dialog is activated, since the flag is read during
    // activation: the expectations below hold without a single frame in between.
    social.AddComponent<ShowByNetConfig>()->type = ExternalLink::SNS;
    engine::SceneObject* feedback = engine::SceneObject::Create("FeedBackBtn", dialog);
    feedback->AddComponent<ShowByNetConfig>()->type = ExternalLink::UserFeedback;
    dialog->SetActive(true);
    EXPECT_FALSE(social.ActiveSelf()) << "SupportSNS defaults to false";
    EXPECT_TRUE(feedback->ActiveSelf()) << "SupportFeedback defaults to true";
    // Hiding the button leaves the component on it.
    EXPECT_TRUE(social.GetComponent<ShowByNetConfig>());

    Client::Ins()->Config.SupportSNS = true;
    runner_.Seconds(2);
    EXPECT_FALSE(social.ActiveSelf()) << "a later flag does not reach ShowByNetConfig";

    engine::SceneObject* holder = engine::SceneObject::Create("Set");
    holder->SetActive(false);
    // The set acts on a button that lives under another parent; it needs only the pointer, given
    // before activation.
    holder->AddComponent<VUtil::SNSButtonSet>()->faceBookBtn = &social;
    holder->SetActive(true);
    runner_.Frames(1);
    EXPECT_TRUE(social.ActiveSelf());
    Client::Ins()->Config.SupportSNS = false;
    // Slightly more than one second, so that at least one periodic check falls after the change of
    // the flag.
    runner_.Seconds(1.1);
    EXPECT_FALSE(social.ActiveSelf()) << "within a second of the flag";
}

TEST_F(FeatureWidgetsTest, TheQRCodeDialogShowsItsAddressAsACodeThatReadsBack) {
    // Stops here with a clear message when the external reader is not installed, rather than
    // failing at the decoding step.
    ASSERT_TRUE(std::filesystem::exists(testing_support::kZbarImg)) << "the QR tests read codes back with zbarimg";
    engine::SceneObject::Create("ModMenu")->AddComponent<UI::ModMenu>();
    UI::QRCodeDialog::Show("https://feedback.example/tv?uid=1");
    runner_.Frames(1);
    // Showing the dialog also puts a background on the stack beneath it, so two names are
    // expected.
    EXPECT_EQ(testing_support::ScreenNames(*UI::ModMenu::Ins()), (std::vector<std::string>{"AlphaBg", "QRCodeDialog"}));
    auto* dialog = testing_support::TopScreen(*UI::ModMenu::Ins())->GetComponent<UI::QRCodeDialog>();
    ASSERT_TRUE(dialog && dialog->imgQRCode->GetTexture());
    EXPECT_EQ(testing_support::DecodeQR(*dialog->imgQRCode->GetTexture()), "https://feedback.example/tv?uid=1");
}

// A connection in one run greys the button in the next, over the same saved store.
TEST(SNSButtonAcrossRuns, OneSuccessfulConnectionKeepsTheButtonGreyInLaterRuns) {
    engine::io::TempDir data;
    const auto store = data.Path() / "prefs.db";
    // Each pass is one run of the game. The first finds an empty store and connects; the second
    // finds what the first saved, so the button must be grey from the start.
    for (const bool first : {true, false}) {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.dataDir = data.Path();
        engine::Engine engine(std::move(options));
        // Installed before the client and the button exist, so that both work on the saved file
        // from the beginning.
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(store));
        StartedClient client(engine, StartedClient::On::ScriptedHost);
        engine::SceneObject* object = engine::SceneObject::Create("FaceBookBtn");
        object->AddComponent<engine::gui::Button>();
        object->AddComponent<SNSButton>();
        engine::gui::Button& button = *object->GetComponent<engine::gui::Button>();
        EXPECT_EQ(button.Interactable(), first);
        if (first) {
            button.Clicked().Invoke();
            client.Scripted()->Reply(std::get<std::int32_t>(client.Scripted()->CallsOf("connectSNS")[0].args.at(1)),
                                     R"({"Status":true})");
            // Two steps bring the host's reply to its handler, which greys the button and saves
            // the state.
            engine.Step(0.0f);
            engine.Step(0.0f);
            EXPECT_FALSE(button.Interactable());
        }
        // Takes this run's store out of use before the client and the engine are destroyed at the
        // end of the pass; the next pass installs its own over the same file.
        engine::io::PrefStore::SetCurrent(nullptr);
    }
}

}  // namespace
