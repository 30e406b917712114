/*
 * Shows and changes the sound settings, and links to rating and feedback. Each opening fetches the
 * music and effect players afresh, sets the toggles from their volumes and refreshes the toggles'
 * look; a toggle click then writes full or zero volume to the fetched player. Button handlers are
 * attached once in OnCreate, while toggle listeners are renewed on every opening.
 */
#include "lobby/UI/SettingDialog.h"

#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/UI/EvaluateDialog.h"
#include "client/VantorCenter/VantorCenter.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"

namespace UI {

namespace {
// An empty handle is ignored, so the toggles do nothing to the sound when no AudioManager was
// found at opening.
void SetVolume(const engine::Handle<AudioPlayer>& player, bool on) {
    if (AudioPlayer* channel = player.Get()) channel->Vol(on ? 1.0f : 0.0f);
}
}  // namespace

void SettingDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/SettingDialog"}, {});
}

void SettingDialog::OnCreate() {
    BindButton(FeedBackBtn, "FeedBackBtn", &SettingDialog::OnFeedbackClick);
    BindButton(RateUsBtn, "RateUsBtn", &SettingDialog::OnRateusBtnClick);
}

// The fields hold scene objects, so the button component is looked up here; a missing object or
// component is logged by field name and the other button is still bound.
void SettingDialog::BindButton(const engine::Handle<engine::SceneObject>& object, const char* field,
                               void (SettingDialog::*handler)()) {
    engine::gui::Button* button = object ? object->GetComponent<engine::gui::Button>() : nullptr;
    if (!button) return engine::Log::Error(std::string("SettingDialog: ") + field + " has no button");
    button->Clicked().Add(engine::Delegate<void()>(this, handler));
}

void SettingDialog::OnUIShow(const VUI::UIArgs&) {
    AudioManager* audio = AudioManager::Ins().Get();
    musicPlayer = audio ? audio->MusicPlayer : engine::Handle<AudioPlayer>();
    sfxPlayer = audio ? audio->SfxPlayer : engine::Handle<AudioPlayer>();
    ShowVolume(MusicToggle.Get(), musicPlayer.Get(), &SettingDialog::OnMusicToggleClick);
    ShowVolume(SfxToggle.Get(), sfxPlayer.Get(), &SettingDialog::OnSfxToggleClick);
    // Refresh has to follow ShowVolume, which may just have changed the toggle's state.
    for (engine::gui::Toggle* toggle : {MusicToggle.Get(), SfxToggle.Get()})
        if (SettingToggle* shown = toggle ? toggle->GetComponent<SettingToggle>() : nullptr) shown->Refresh();
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (engine::gui::Text* text = VersionText.Get())
        text->SetContent((client ? client->Config.Version : std::string()) + "." +
                         std::to_string(ZOdirid::Update::UpdateManager::Ins().PatchVersionCode()));
}

void SettingDialog::ShowVolume(engine::gui::Toggle* toggle, const AudioPlayer* player, void (SettingDialog::*handler)(bool)) {
    if (!toggle) return;
    const engine::Delegate<void(bool)> listener(this, handler);
    // Removing the listener before adding it keeps a reopened dialog from calling the handler
    // twice per click.
    toggle->ValueChanged().Remove(listener);
    toggle->ValueChanged().Add(listener);
    // The toggle is on from kOnVolume upwards; without a player it keeps the state it had.
    if (player) toggle->SetIsOn(!(player->Vol() < kOnVolume));
}

void SettingDialog::OnMusicToggleClick(bool on) { SetVolume(musicPlayer, on); }

// Voices have no toggle of their own and follow the effects; their player is looked up at the
// click instead of being kept.
void SettingDialog::OnSfxToggleClick(bool on) {
    SetVolume(sfxPlayer, on);
    if (AudioManager* audio = AudioManager::Ins().Get()) SetVolume(audio->VoicePlayer, on);
}

void SettingDialog::OnRateusBtnClick() { EvaluateDialog::Show(); }

void SettingDialog::OnFeedbackClick() {
    if (GameClient::Client* client = GameClient::Client::Ins().Get())
        client->Native.OpenNativeView(ZOdirid::VantorCenter::VantorCenter::FeedBackURL());
}

}  // namespace UI
