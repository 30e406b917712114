#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/AudioClip.h"
#include "engine/gui/AudioSource.h"
#include "engine/platform/AudioOutput.h"

namespace engine::platform {

class SoundClip;

// Mixes what the audio sources play into stereo frames for an output. Each playing source sounds
// its clip (looping while the source loops), and each one-shot it was asked for plays once over
// it; every sound follows its source's volume and mute. A source's clip plays to its end by the
// output's clock (which may run a frame behind the source's) unless the source stops, restarts or
// changes clip first; its one-shots play on then. Disabling or destroying a source ends all of its
// sounds. A clip without samples plays silence for its length. A clip started with Play that is
// shorter than a frame may have run out at the source before the mixer sees it; one-shots are
// always heard.
class AudioMixer {
public:
    explicit AudioMixer(AudioOutput& output);

    // Brings the sounds up to date with the enabled sources, taking their one-shots.
    void Follow(const std::vector<gui::AudioSource*>& sources);
    // Mixes the next frames and submits them to the output.
    void Mix(std::size_t frames);
    // Sounds playing now.
    std::size_t PlayingCount() const;

private:
    struct Sound {
        int id;
        Handle<gui::AudioSource> source;
        std::shared_ptr<gui::AudioClip> clip;
        const SoundClip* samples;  // null for a clip without samples
        double frames;             // the clip's length in its own frames
        double step;               // clip frames per output frame
        bool oneShot;
        float volumeScale;
        std::uint64_t session;  // the source's, when its clip began
        double position = 0;
        float gain = 0;
        bool loop = false;
        bool finished = false;  // ran out; kept while its source plays on, so it does not begin again
    };

    bool StillWanted(const Sound& sound, const std::vector<gui::AudioSource*>& sources) const;
    bool HasOwnSound(const gui::AudioSource& source) const;
    void Begin(gui::AudioSource& source, std::shared_ptr<gui::AudioClip> clip, bool oneShot, float volumeScale);
    void Follow(Sound& sound, const gui::AudioSource& source) const;
    void MixInto(Sound& sound, std::vector<float>& out);
    // Moves a sound on by frames without mixing it, ending it where mixing would have.
    void MoveOn(Sound& sound, std::size_t frames);
    void Finish(Sound& sound, std::size_t framesIn);
    double Seconds(std::size_t framesIn) const;

    AudioOutput& output_;
    std::vector<Sound> sounds_;
    std::vector<float> buffer_;
    std::uint64_t framesMixed_ = 0;
    int nextId_ = 1;
};

}  // namespace engine::platform
