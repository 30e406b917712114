/*
 * Decodes WAV bytes in memory into sound clips with SDL. LoadClip parses the file, ToSixteenBit
 * converts its samples through an SDL audio stream, and the resulting clip is wrapped as an asset.
 * What SDL allocates is held by owners that free it when a step fails and Fail throws.
 */
#include "engine/platform/AudioAssets.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/AudioClipAsset.h"
#include "engine/platform/SoundClip.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/ResourcePath.h"

namespace engine::platform {

namespace {

// The samples SDL_LoadWAV hands out, freed with it.
struct LoadedWav {
    SDL_AudioSpec audio{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL ignores null here, so a load that failed needs no special case.
    ~LoadedWav() { SDL_FreeWAV(data); }
};

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(const res::AssetSource& source) {
    throw res::AssetLoadError("The sound \"" + source.path + "\" (" + source.origin + ") cannot be read: " + SDL_GetError());
}

// The samples as 16-bit at the file's rate; SDL converts the encoding and the channels.
std::vector<std::int16_t> ToSixteenBit(const LoadedWav& wav, int channels, const res::AssetSource& source) {
    // The same rate is given for both sides, so nothing is resampled.
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(SDL_NewAudioStream(
        wav.audio.format, wav.audio.channels, wav.audio.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), wav.audio.freq));
    // The flush makes the stream release samples it is still holding back; without it the end of
    // the sound could be missing.
    if (!stream || SDL_AudioStreamPut(stream.get(), wav.data, static_cast<int>(wav.length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        Fail(source);
    // The stream counts bytes: 4000 of them make 2000 samples, or 1000 stereo frames.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(std::int16_t));
    const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamGet(stream.get(), samples.data(), bytes) != bytes) Fail(source);
    return samples;
}

std::shared_ptr<res::Asset> LoadClip(const res::AssetSource& source) {
    LoadedWav wav;
    SDL_RWops* reader = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    // The 1 tells SDL to close the reader itself, whether or not loading succeeds.
    if (!reader || !SDL_LoadWAV_RW(reader, 1, &wav.audio, &wav.data, &wav.length)) Fail(source);
    // Mono and stereo keep their channels; a file with six comes out with two.
    const int channels = std::min<int>(wav.audio.channels, 2);
    return std::make_shared<AudioClipAsset>(std::make_shared<SoundClip>(
        std::string(res::ResourcePath::LastSegment(source.path)), channels, wav.audio.freq, ToSixteenBit(wav, channels, source)));
}

}  // namespace

void AudioAssets::Register() {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<AudioClipAsset>(), {"wav"}, &LoadClip));
    res::AssetLoaders::SetDefault("wav", res::AssetType::Of<AudioClipAsset>());
}

}  // namespace engine::platform
