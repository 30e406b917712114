#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AudioOutput.h"

namespace engine::platform {

// The output without a sound device: it takes as many frames as the engine's real time covers and
// keeps a record of every sound played, so a run without sound can still be checked. Told not to
// want samples (a headless run), it spares the mixing altogether.
class NullAudioOutput final : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;

    explicit NullAudioOutput(bool wantsSamples = true) : wantsSamples_(wantsSamples) {}
    bool WantsSamples() const override { return wantsSamples_; }
    void Skipped(std::size_t frames) override;

    int SampleRate() const override { return kSampleRate; }
    std::size_t FramesWanted(double elapsedSeconds) override;
    void Submit(std::span<const float> frames) override;
    void SoundStarted(const PlayedSound& sound) override;
    void SoundEnded(int id, double seconds) override;

    // Every sound, in the order they began.
    const std::vector<PlayedSound>& Played() const { return played_; }
    // The clips of the sounds playing now, in the order they began.
    std::vector<std::string> Playing() const;
    // The largest sample of the last frames submitted (0 when silent).
    float LastPeak() const { return lastPeak_; }
    // Seconds of audio submitted so far.
    double Seconds() const { return static_cast<double>(framesSubmitted_) / kSampleRate; }

private:
    bool wantsSamples_;
    std::vector<PlayedSound> played_;
    double owedFrames_ = 0;
    std::uint64_t framesSubmitted_ = 0;
    float lastPeak_ = 0;
};

}  // namespace engine::platform
