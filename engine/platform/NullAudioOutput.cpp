#include "engine/platform/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

std::size_t NullAudioOutput::FramesWanted(double elapsedSeconds) {
    // Carry the fraction of a frame over, so the audio keeps pace with the engine's time exactly.
    owedFrames_ += std::max(0.0, elapsedSeconds) * kSampleRate;
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    return static_cast<std::size_t>(whole);
}

void NullAudioOutput::Submit(std::span<const float> frames) {
    lastPeak_ = 0;
    for (float sample : frames) lastPeak_ = std::max(lastPeak_, std::abs(sample));
    framesSubmitted_ += frames.size() / 2;
}

void NullAudioOutput::Skipped(std::size_t frames) {
    lastPeak_ = 0;
    framesSubmitted_ += frames;
}

void NullAudioOutput::SoundStarted(const PlayedSound& sound) { played_.push_back(sound); }

void NullAudioOutput::SoundEnded(int id, double seconds) {
    // Sounds that end are mostly the latest ones.
    auto found = std::find_if(played_.rbegin(), played_.rend(), [id](const PlayedSound& s) { return s.id == id; });
    if (found != played_.rend()) found->end = seconds;
}

std::vector<std::string> NullAudioOutput::Playing() const {
    std::vector<std::string> playing;
    for (const PlayedSound& sound : played_)
        if (!sound.end) playing.push_back(sound.clip);
    return playing;
}

}  // namespace engine::platform
