/*
 * Checks the settings dialog against the audio channels, the preference store, the client's
 * version and the patch index. The fixture creates the audio manager and client first, then `Open`
 * shows the dialog and hands back the instance on top of the lobby. Tests flip its toggles or
 * raise its button events and compare the channel volumes, stored preferences or open screens.
 */
#include <string>

#include <gtest/gtest.h>

#include "client/GameClient/Client.h"
#include "client/UI/EvaluateDialog.h"
#include "data/security/DESFileUtil.h"
#include "data/update/UpdateManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/io/PrefStore.h"
#include "lobby/LobbyTest.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/SettingDialog.h"
#include "support/StackScreens.h"

namespace {

using ZOdirid::Update::UpdateManager;

// The settings dialog over the lobby, with the boot scene's three channels and a client.
class SettingDialogTest : public lobby_test::LobbyTest {
protected:
    SettingDialogTest() {
        auto* audio = engine::SceneObject::Create("AudioManager")->AddComponent<UI::AudioManager>();
        audio->MusicPlayer = Channel("MusicVol");
        audio->SfxPlayer = Channel("SfxVol");
        audio->VoicePlayer = Channel("VoiceVol");
        audio_ = audio;
        GameClient::Client::Create().Config.Version = "1.2.0";
    }

    static UI::AudioPlayer* Channel(const char* key) {
        engine::SceneObject* object = engine::SceneObject::Create(key);
        // The player becomes active with its save key already in place.
        object->SetActive(false);
        auto* player = object->AddComponent<UI::AudioPlayer>();
        player->saveKey = key;
        object->SetActive(true);
        return player;
    }

    UI::SettingDialog& Open() {
        UI::SettingDialog::Show();
        // The newest screen is the last item of the last group on the last page, so this must run
        // straight after `Show`, before another screen opens.
        return *lobby_->Pages.back().Groups.back()->Items.back().Instance->GetComponent<UI::SettingDialog>();
    }

    // -1 marks a key that was never written, which keeps it apart from a stored volume of 0.
    static float Stored(const char* key) { return engine::io::PrefStore::Current().GetFloat(key, -1); }

    UI::AudioManager* audio_ = nullptr;
};

TEST_F(SettingDialogTest, SoundSwitchWritesEffectsAndVoiceTogetherAndMusicAlone) {
    UI::SettingDialog& dialog = Open();
    dialog.SfxToggle->SetIsOn(false);
    EXPECT_EQ(Stored("SfxVol"), 0);
    EXPECT_EQ(Stored("VoiceVol"), 0);
    EXPECT_EQ(Stored("MusicVol"), -1) << "music untouched";
    dialog.SfxToggle->SetIsOn(true);
    EXPECT_EQ(Stored("SfxVol"), 1);
    EXPECT_EQ(Stored("VoiceVol"), 1);
    dialog.MusicToggle->SetIsOn(false);
    EXPECT_EQ(audio_->MusicPlayer->Vol(), 0);
    EXPECT_EQ(audio_->SfxPlayer->Vol(), 1);
}

TEST_F(SettingDialogTest, AQuietMusicShowsOffAndOpeningWritesTheTogglesChange) {
    // 0.05 is above zero yet is shown as off. Putting the toggle in that state while opening
    // raises its change event, so the stored volume ends at 0 and not 0.05.
    audio_->MusicPlayer->Vol(0.05f);
    UI::SettingDialog& dialog = Open();
    EXPECT_FALSE(dialog.MusicToggle->IsOn());
    EXPECT_EQ(Stored("MusicVol"), 0) << "the template's toggle was on: switching it off wrote 0";
    EXPECT_TRUE(dialog.SfxToggle->IsOn());
    EXPECT_EQ(Stored("SfxVol"), -1) << "an unchanged toggle writes nothing";
    const auto* shown = dialog.MusicToggle->GetComponent<UI::SettingToggle>();
    EXPECT_FALSE(shown->onNode->ActiveSelf());
    EXPECT_TRUE(shown->offNode->ActiveSelf());
}

TEST_F(SettingDialogTest, VersionIsTheClientsVersionAndThePatchVersion) {
    EXPECT_EQ(Open().VersionText->Content(), "1.2.0.-1") << "no local patch index";
    // Closes the first dialog; the version text is then read from a newly opened one, after the
    // patch index has been loaded.
    lobby_->Back(true);
    std::filesystem::create_directories(UpdateManager::DownloadDir());
    // Written through the same file utility that belongs to the update data. The two numbers
    // differ on purpose: the expected text ends in 3, the PatchVersion, and not in 5, the Version.
    ZOdirid::Security::DESFileUtil::DefaultWrite(UpdateManager::Full_Index_File_Path(),
                                                 "{\"Version\":5,\"PatchVersion\":3,\"Patches\":{}}");
    UpdateManager::Ins().Init(5);
    EXPECT_EQ(Open().VersionText->Content(), "1.2.0.3");
}

TEST_F(SettingDialogTest, RateOpensTheRatingDialogAndFeedbackWithoutAServiceOpensNothing) {
    UI::SettingDialog& dialog = Open();
    dialog.RateUsBtn->GetComponent<engine::gui::Button>()->Clicked().Invoke();
    EXPECT_EQ(testing_support::TopScreen(*lobby_)->Name(), "EvaluateDialog");
    // The rating dialog now lies on top, so the event is raised directly instead of by a tap on
    // the covered button.
    dialog.FeedBackBtn->GetComponent<engine::gui::Button>()->Clicked().Invoke();
    EXPECT_TRUE(GameClient::Client::Ins()->Native.OpenedViews().empty());
}

}  // namespace
