#pragma once

#include "engine/core/Handle.h"
#include "engine/gui/AudioSource.h"
#include "ui/UITweener.h"

// Tweens the volume of the audio source on its object, unclamped; the source plays only while its
// volume is above 0.01. Without an audio source it logs an error and disables itself.
class TweenVolume : public UITweener {
public:
    float from = 1;
    float to = 1;

    // 0 without an audio source.
    float value();
    void SetValue(float volume);
    float volume() { return value(); }
    void SetVolume(float volume) { SetValue(volume); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current volume to targetVolume.
    static TweenVolume* Begin(engine::SceneObject& object, float duration, float targetVolume);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool) override { SetValue(from * (1 - factor) + to * factor); }

private:
    engine::gui::AudioSource* Source();

    engine::Handle<engine::gui::AudioSource> mSource;
};
