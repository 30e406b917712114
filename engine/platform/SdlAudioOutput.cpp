/*
 * Opens SDL's default sound device for stereo float samples and feeds it through SDL's queue
 * instead of a callback. The constructor starts the audio subsystem and then the device;
 * afterwards the caller asks FramesWanted how much is missing and passes that sound to Submit.
 */
#include "engine/platform/SdlAudioOutput.h"

#include <string>

#include "engine/platform/PlatformError.h"

namespace engine::platform {

namespace {

constexpr int kPreferredRate = 44100;
constexpr int kChannels = 2;
constexpr Uint16 kDeviceBufferFrames = 1024;
constexpr std::size_t kFrameBytes = kChannels * sizeof(float);

}  // namespace

SdlAudioOutput::SdlAudioOutput() : audio_(SDL_INIT_AUDIO, "No sound device") {
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceBufferFrames;
    SDL_AudioSpec obtained{};
    // The mixer takes the device's own rate, so SDL only converts the sample format and channels.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // Throwing here skips the destructor, but audio_ is already built and releases the subsystem
    // itself.
    if (device_ == 0) throw PlatformError(std::string("No sound device: ") + SDL_GetError());
    sampleRate_ = obtained.freq;
    // SDL opens a device paused, so without this the queue would not drain.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() { SDL_CloseAudioDevice(device_); }

std::size_t SdlAudioOutput::FramesWanted(double) {
    // SDL counts bytes and a frame has 8: 8000 queued bytes are 1000 frames, so at 44100 Hz the
    // target of 2646 leaves 1646 wanted.
    const auto queued = static_cast<std::size_t>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes;
    const auto target = static_cast<std::size_t>(kQueueSeconds * sampleRate_);
    return queued < target ? target - queued : 0;
}

void SdlAudioOutput::Submit(std::span<const float> frames) {
    if (frames.empty()) return;
    SDL_QueueAudio(device_, frames.data(), static_cast<Uint32>(frames.size_bytes()));
}

}  // namespace engine::platform
