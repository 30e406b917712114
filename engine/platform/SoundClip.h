#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/AudioClip.h"

namespace engine::platform {

// A clip with its samples: signed 16-bit, one or two interleaved channels, at the clip's own rate
// (the mixer resamples while it plays).
class SoundClip final : public gui::AudioClip {
public:
    // Throws std::invalid_argument for a channel count other than 1 or 2, a rate that is not
    // positive, or samples that do not fill whole frames.
    SoundClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // The sample of a channel in a frame, in [-1, 1); a mono clip gives its one channel for both.
    float Sample(std::size_t frame, int channel) const;

private:
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine::platform
