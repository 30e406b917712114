#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/AudioPlayer.h"
#include "lobby/UI/SettingToggle.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The lobby's settings: music and sound on or off, the version, the rating dialog and the feedback
// page. A back button in the template closes it.
class SettingDialog : public VUI::UIBehaviour {
public:
    engine::Handle<engine::SceneObject> FeedBackBtn;
    engine::Handle<engine::SceneObject> RateUsBtn;
    engine::Handle<engine::gui::Toggle> MusicToggle;
    engine::Handle<engine::gui::Toggle> SfxToggle;
    engine::Handle<engine::gui::Text> VersionText;
    engine::Handle<AudioPlayer> musicPlayer;
    engine::Handle<AudioPlayer> sfxPlayer;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("FeedBackBtn", &SettingDialog::FeedBackBtn);
        v.Field("RateUsBtn", &SettingDialog::RateUsBtn);
        v.Field("MusicToggle", &SettingDialog::MusicToggle);
        v.Field("SfxToggle", &SettingDialog::SfxToggle);
        v.Field("VersionText", &SettingDialog::VersionText);
    }

    // A toggle shows on from this volume up.
    static constexpr float kOnVolume = 0.1f;

    // Overlays the lobby's stack with the dimmer and the dialog.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnMusicToggleClick(bool on);
    void OnSfxToggleClick(bool on);
    void OnRateusBtnClick();
    void OnFeedbackClick();

protected:
    void OnCreate() override;

private:
    // Adds the handler to the button on that object; a template without one is an error.
    void BindButton(const engine::Handle<engine::SceneObject>& object, const char* field, void (SettingDialog::*handler)());
    // Attaches the handler, then sets the toggle from the volume, so a change writes that volume.
    void ShowVolume(engine::gui::Toggle* toggle, const AudioPlayer* player, void (SettingDialog::*handler)(bool));
};

}  // namespace UI

FK_TYPE_NAME(UI::SettingDialog, "UI.SettingDialog")
