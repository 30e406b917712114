/*
 * Holds 16-bit samples and hands them out as floats by frame and channel, once the constructor has
 * found their format consistent.
 */
#include "engine/platform/SoundClip.h"

#include <stdexcept>

namespace engine::platform {

namespace {

// Runs while the base class is initialised, so a bad format throws before the members are built.
// 88200 stereo samples at 44100 Hz are 44100 frames, which last 1 second.
float LengthOf(int channels, int sampleRate, std::size_t sampleCount) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("A sound has 1 or 2 channels, not " + std::to_string(channels));
    if (sampleRate <= 0) throw std::invalid_argument("A sound's sample rate must be positive");
    if (sampleCount % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("A sound's samples must fill whole frames");
    return static_cast<float>(static_cast<double>(sampleCount / static_cast<std::size_t>(channels)) / sampleRate);
}

constexpr float kFullScale = 32768.0f;

}  // namespace

SoundClip::SoundClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : gui::AudioClip(std::move(name), LengthOf(channels, sampleRate, samples.size())),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

float SoundClip::Sample(std::size_t frame, int channel) const {
    // Frame 3, channel 1 of a stereo clip is sample 7. The frame must be below FrameCount() and
    // the channel 0 or 1.
    const std::size_t index = frame * static_cast<std::size_t>(channels_) + (channels_ == 2 ? channel : 0);
    return static_cast<float>(samples_[index]) / kFullScale;
}

}  // namespace engine::platform
