#pragma once

#include "engine/core/Handle.h"
#include "framework/BrakelModule.h"
#include "app/GameCtrl.h"
#include "engine/core/TypeNames.h"

// The alternative boot's audio module: makes the audio manager and its three channels under the
// alternative boot's object.
class ModAudio : public Brakel::BrakelModule {
public:
    // "AudioManager" under GameCtrl's object (a root without one), with "MusicPlayer", "SfxPlayer" and
    // "VoicePlayer" under it; then waits one frame.
    engine::Routine OnInit() override;
    // Neither is implemented: both throw std::logic_error.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    engine::Handle<Game_::GameModule::GameCtrl> _gameCtrl;
};

FK_TYPE_NAME(ModAudio, "ModAudio")
