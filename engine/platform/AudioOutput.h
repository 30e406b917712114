#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine::platform {

// A sound as the mixer played it. Times are seconds of mixed audio since the output started.
struct PlayedSound {
    int id = 0;
    std::string clip;      // the clip's name
    bool oneShot = false;  // laid over a source's clip, rather than the source's own clip
    bool loop = false;     // the source looped its clip when the sound began
    float volume = 1;      // the volume it began at, muting included
    double start = 0;
    std::optional<double> end;  // when it stopped or ran out; none while it plays
};

// Where the mixer's stereo frames go: a sound device, or nowhere (NullAudioOutput).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Frames per second, the rate the mixer mixes at.
    virtual int SampleRate() const = 0;
    // How many frames to mix now, once per engine frame, given the frame's real seconds.
    virtual std::size_t FramesWanted(double elapsedSeconds) = 0;
    // The mixed frames: interleaved left and right samples in [-1, 1].
    virtual void Submit(std::span<const float> frames) = 0;
    // Whether anyone hears the samples. When not, the mixer only moves its sounds on (they still
    // begin and end on time) and reports the frames it did not mix through Skipped.
    virtual bool WantsSamples() const { return true; }
    virtual void Skipped(std::size_t) {}
    // A sound began or ended; nothing by default.
    virtual void SoundStarted(const PlayedSound&) {}
    virtual void SoundEnded(int, double) {}
};

}  // namespace engine::platform
