/*
 * Sends interpolated volumes to an audio source through a cached lookup, which disables the tween
 * when it finds none.
 */
#include "ui/TweenVolume.h"

#include "engine/core/Log.h"

engine::gui::AudioSource* TweenVolume::Source() {
    if (!mSource) {
        mSource = GetComponent<engine::gui::AudioSource>();
        if (!mSource) {
            engine::Log::Error("TweenVolume needs an audio source on its object: " + Name());
            SetEnabled(false);
        }
    }
    return mSource.Get();
}

float TweenVolume::value() {
    engine::gui::AudioSource* source = Source();
    return source ? source->Volume() : 0.0f;
}

void TweenVolume::SetValue(float volume) {
    engine::gui::AudioSource* source = Source();
    if (!source) return;
    source->SetVolume(volume);
    // The test uses the volume read back from the source rather than the argument, so it follows
    // what the source actually holds.
    source->SetEnabled(source->Volume() > 0.01f);
}

TweenVolume* TweenVolume::Begin(engine::SceneObject& object, float duration, float targetVolume) {
    return BeginTo<TweenVolume>(object, duration, targetVolume);
}
