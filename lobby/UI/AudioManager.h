#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/Singleton.h"
#include "kitchen/MultipleAudio.h"
#include "lobby/UI/AudioPlayer.h"

namespace UI {

// The game's audio channels, reached through Ins; every scene that plays sound needs one.
class AudioManager : public Singleton<AudioManager> {
public:
    engine::Handle<AudioPlayer> MusicPlayer;
    engine::Handle<AudioPlayer> SfxPlayer;
    engine::Handle<AudioPlayer> VoicePlayer;
    // The griddles' sizzles.
    engine::Handle<::MultipleAudio> MultipleAudio;
    std::vector<std::string> MusicList;  // music clip paths
    bool musicIsOn = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("MusicPlayer", &AudioManager::MusicPlayer);
        v.Field("SfxPlayer", &AudioManager::SfxPlayer);
        v.Field("VoicePlayer", &AudioManager::VoicePlayer);
        v.Field("MultipleAudio", &AudioManager::MultipleAudio);
        v.Field("MusicList", &AudioManager::MusicList);
        v.Field("musicIsOn", &AudioManager::musicIsOn);
    }

    // Plays the clip on the effect channel; nothing while there are no channels (sound is decoration).
    static void PlaySfx(std::string_view clipPath);

    // One entry of MusicList, drawn uniformly, on the music channel.
    void PlayRandomMusic();
    // Around a video: the start remembers whether the music was on (volume 1) and mutes it; the
    // cancel turns music that was on back on with a fresh piece.
    void VideoPlayStart();
    void VideoPlayCancel();
};

}  // namespace UI

FK_TYPE_NAME(UI::AudioManager, "UI.AudioManager")
