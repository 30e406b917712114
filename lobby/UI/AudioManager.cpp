/*
 * Routes sounds to the effect and music channels and silences the music around a video.
 * VideoPlayStart leaves its finding in musicIsOn, which VideoPlayCancel reads, so the start has to
 * come first.
 */
#include "lobby/UI/AudioManager.h"

#include "engine/core/Random.h"

namespace UI {

void AudioManager::PlaySfx(std::string_view clipPath) {
    AudioManager* audio = Ins().Get();
    if (AudioPlayer* sfx = audio ? audio->SfxPlayer.Get() : nullptr) sfx->Play(clipPath);
}

void AudioManager::PlayRandomMusic() {
    AudioPlayer* music = MusicPlayer.Get();
    if (!music || MusicList.empty()) return;
    music->Play(MusicList[engine::Random::Shared().Int(0, static_cast<int>(MusicList.size()))]);
}

void AudioManager::VideoPlayStart() {
    AudioPlayer* music = MusicPlayer.Get();
    if (!music) return;
    // At volume 0.5 this is false, and neither call touches the channel.
    musicIsOn = !(music->Vol() < 1);
    if (musicIsOn) music->Vol(0);
}

void AudioManager::VideoPlayCancel() {
    AudioPlayer* music = MusicPlayer.Get();
    if (!musicIsOn || !music) return;
    music->Vol(1);
    PlayRandomMusic();
}

}  // namespace UI
