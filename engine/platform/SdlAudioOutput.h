#pragma once

#include <memory>

#include "engine/platform/AudioOutput.h"
#include "engine/platform/SdlSubsystem.h"

namespace engine::platform {

// The default sound device through SDL, fed from the main thread: every frame tops the device's
// queue up to kQueueSeconds of sound, so new sounds are heard within that time.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr double kQueueSeconds = 0.06;

    // Opens the device; throws PlatformError when there is none.
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    int SampleRate() const override { return sampleRate_; }
    std::size_t FramesWanted(double elapsedSeconds) override;
    void Submit(std::span<const float> frames) override;

private:
    SdlSubsystem audio_;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace engine::platform
