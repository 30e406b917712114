#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/AudioClip.h"

namespace engine::gui {

// A source of sound: one clip played (once or looping) at a volume, plus one-shot clips laid over
// it. Sound runs in real time. Enabling a source that plays on enable starts its clip; disabling it
// stops it. The audio output takes the one-shots as they are asked for.
class AudioSource : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
    };

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // In [0, 1]; a value outside is clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    // Stops the clip where it is; the next Play starts it from its beginning.
    void Pause();
    bool IsPlaying() const { return playing_; }
    // Changes with every Play and Stop, not when the clip runs out by itself: the audio output
    // plays the clip to its end unless the session changes first.
    std::uint64_t Session() const { return session_; }
    // Seconds into the clip.
    float Time() const { return seconds_; }
    // Plays a clip once over whatever plays (nothing for a null clip).
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // The one-shots asked for since the last call.
    std::vector<OneShot> TakeOneShots();

    // Every enabled source, in the order they were enabled.
    static const std::vector<AudioSource*>& EnabledSources();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = true;
    bool playing_ = false;
    std::uint64_t session_ = 0;
    float seconds_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine::gui
