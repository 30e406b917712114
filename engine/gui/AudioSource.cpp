/*
 * Keeps the playback state of a sound source: whether it plays, how far it is, and a session
 * number that tells a listener when to restart or cut the clip. One-shots wait in a queue until
 * they are taken. Enabled sources are listed in a shared vector of raw pointers, so a source must
 * leave it in OnDisabled.
 */
#include "engine/gui/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

namespace {
std::vector<AudioSource*> enabledSources;
void ResetSources() { enabledSources.clear(); }
StaticReset resetSources{&ResetSources};
}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    seconds_ = 0;
    // Counts up even when the clip is already playing, so a restart can be told from continued
    // playback.
    ++session_;
}

void AudioSource::Stop() {
    playing_ = false;
    seconds_ = 0;
    ++session_;
}

void AudioSource::Pause() {
    // The position is kept, unlike in Stop.
    playing_ = false;
    ++session_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip) oneShots_.push_back({std::move(clip), volumeScale});
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() {
    std::vector<OneShot> taken;
    // Swapping hands over the whole queue and leaves an empty one, so no one-shot is taken twice.
    taken.swap(oneShots_);
    return taken;
}

const std::vector<AudioSource*>& AudioSource::EnabledSources() { return enabledSources; }

void AudioSource::OnEnabled() {
    enabledSources.push_back(this);
    if (playOnEnable_) Play();
}

void AudioSource::OnDisabled() {
    std::erase(enabledSources, this);
    Stop();
}

void AudioSource::OnUpdate() {
    if (!playing_) return;
    seconds_ += engine::Time::UnscaledDeltaTime();
    float length = clip_ ? clip_->Length() : 0;
    if (seconds_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot: a 2 second clip that reaches 2.5 goes on at 0.5, even if a long
        // frame spans several loops.
        seconds_ = std::fmod(seconds_, length);
    } else {
        // The session stays as it is, because the clip ran to its end and nothing has to be cut
        // off.
        playing_ = false;
        seconds_ = 0;
    }
}

void AudioSource::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("volume", &AudioSource::volume_);
    v.Field("loop", &AudioSource::loop_);
    v.Field("mute", &AudioSource::mute_);
    v.Field("playOnEnable", &AudioSource::playOnEnable_);
}

}  // namespace engine::gui
