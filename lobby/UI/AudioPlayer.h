#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/AudioClip.h"
#include "engine/gui/AudioSource.h"
#include "engine/core/TypeNames.h"

namespace UI {

// One audio channel (music, effects or voice): clips played on the audio source of its object, at
// the channel's volume, which the plain preference store keeps under saveKey. An object without a
// source gets one when the channel is created.
class AudioPlayer : public engine::Behaviour {
public:
    std::string saveKey = "Vol";
    float defalutVol = 1;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("saveKey", &AudioPlayer::saveKey);
        v.Field("defalutVol", &AudioPlayer::defalutVol);
    }

    float Vol() const { return _vol; }
    // Also the source's volume, and stored; a later Play at 0 plays nothing.
    void Vol(float volume);
    engine::gui::AudioSource* Source() const { return _source.Get(); }

    // Loads the clip at that resource path (downloaded patches first) and plays it; nothing when
    // there is no such clip or the volume is 0. A looping source (music) switches to the clip; any
    // other plays it once over whatever plays, so effects overlap.
    void Play(std::string_view clipPath);
    void Play(std::shared_ptr<engine::gui::AudioClip> clip);
    void Pause();

protected:
    void OnCreate() override;

private:
    float _vol = 1;
    engine::Handle<engine::gui::AudioSource> _source;
};

}  // namespace UI

FK_TYPE_NAME(UI::AudioPlayer, "UI.AudioPlayer")
