#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/layout/ReferenceFields.h"
#include "framework/Singleton.h"
#include "framework/TypeNames.h"
#include "lobby/UI/AudioPlayer.h"

namespace UI {

// The game's audio channels, reached through Ins; every scene that plays sound needs one.
class AudioManager : public Singleton<AudioManager> {
public:
    engine::Handle<AudioPlayer> MusicPlayer;
    engine::Handle<AudioPlayer> SfxPlayer;
    engine::Handle<AudioPlayer> VoicePlayer;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("MusicPlayer", &AudioManager::MusicPlayer);
        v.Field("SfxPlayer", &AudioManager::SfxPlayer);
        v.Field("VoicePlayer", &AudioManager::VoicePlayer);
    }
};

}  // namespace UI

FK_TYPE_NAME(UI::AudioManager, "UI.AudioManager")
