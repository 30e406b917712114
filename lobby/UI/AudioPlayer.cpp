/*
 * Plays clips on one audio source and keeps its volume in step with a stored preference. OnCreate
 * has to run first, since it finds or adds the source and restores the volume; until then Play
 * does nothing.
 */
#include "lobby/UI/AudioPlayer.h"

#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/io/PrefStore.h"
#include "engine/platform/AudioClipAsset.h"

namespace UI {

void AudioPlayer::OnCreate() {
    engine::gui::AudioSource* source = GetComponent<engine::gui::AudioSource>();
    if (!source) source = Owner().AddComponent<engine::gui::AudioSource>();
    _source = source;
    // Channels with the same saveKey share one stored volume, so each that needs its own needs its
    // own key.
    _vol = engine::io::PrefStore::Current().GetFloat(saveKey, defalutVol);
    source->SetVolume(_vol);
}

void AudioPlayer::Vol(float volume) {
    _vol = volume;
    if (engine::gui::AudioSource* source = _source.Get()) source->SetVolume(volume);
    engine::io::PrefStore::Current().SetFloat(saveKey, volume);
}

void AudioPlayer::Play(std::string_view clipPath) {
    auto asset = ZOdirid::Update::UResources::Load<engine::platform::AudioClipAsset>(clipPath);
    if (asset) Play(asset->GetClip());
}

void AudioPlayer::Play(std::shared_ptr<engine::gui::AudioClip> clip) {
    engine::gui::AudioSource* source = _source.Get();
    // Written as a negation, the test also turns away a NaN volume.
    if (!clip || !(_vol > 0) || !source) return;
    if (!source->Loop()) return source->PlayOneShot(std::move(clip));
    source->Stop();
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioPlayer::Pause() {
    if (engine::gui::AudioSource* source = _source.Get()) source->Pause();
}

}  // namespace UI
