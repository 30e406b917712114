/*
 * Builds small WAV files in memory and loads sounds through BuiltinResources to check what comes
 * out as a SoundClip. The fixture registers the audio loader on a live engine. ClipAt then turns a
 * resource path without its extension into a clip, going through the typed asset load. The first
 * test reads the sounds the game ships, while the second points the shared resource root at a
 * temporary directory and sets it back at the end.
 */
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioAssets.h"
#include "engine/platform/AudioClipAsset.h"
#include "engine/platform/SoundClip.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/BuiltinResources.h"

using engine::platform::AudioClipAsset;
using engine::platform::SoundClip;
using engine::res::AssetType;
using engine::res::BuiltinResources;

namespace {

// Emits the lowest byte first, as WAV headers and samples need: Little(22050, 4) gives the bytes
// 22 56 00 00 in hex.
std::string Little(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A 16-bit PCM WAV file of interleaved samples.
std::string Wav(int channels, int rate, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The fields are format 1 (PCM), channels, rate, bytes per second, bytes per frame and bits
    // per sample. Stereo at 22050 gives 88200 bytes per second and 4 per frame.
    std::string format = Little(1, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * channels * 2, 4) +
                         Little(channels * 2, 2) + Little(16, 2);
    std::string data;
    for (std::int16_t sample : samples) data += Little(static_cast<std::uint16_t>(sample), 2);
    // The RIFF size leaves out its own 8-byte header: four samples hold 8 data bytes, so it is 4 +
    // 8 + 16 + 8 + 8 = 44.
    return "RIFF" + Little(4 + 8 + 16 + 8 + dataBytes, 4) + "WAVE" + "fmt " + Little(16, 4) + format + "data" +
           Little(dataBytes, 4) + data;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Throws when nothing loads as an AudioClipAsset, and the reference cast throws std::bad_cast when
// the clip is not a SoundClip, so a wrong type fails the test instead of passing on a null.
const SoundClip& ClipAt(std::string_view path) {
    auto asset = std::dynamic_pointer_cast<const AudioClipAsset>(BuiltinResources::Load(path, AssetType::Of<AudioClipAsset>()));
    if (!asset) throw std::runtime_error("no clip at " + std::string(path));
    return dynamic_cast<const SoundClip&>(*asset->GetClip());
}

class AudioAssetsTest : public testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the loader
    // registers.
    AudioAssetsTest() { engine::platform::AudioAssets::Register(); }
    engine::Engine engine_;
};

TEST_F(AudioAssetsTest, EveryClipTheGameNamesIsAShortMonoSound) {
    for (const char* name : {"btndown", "BGM1", "BGM2", "BGM3", "BGM4", "kao1", "kao2", "DrinkMaking", "DrinkEnd",
                             "DrinkClick", "FoodClick", "LevelComplete", "LevelLose", "get_diamond"}) {
        const SoundClip& clip = ClipAt(std::string("Audio/") + name);
        EXPECT_EQ(clip.Name(), name);
        EXPECT_EQ(clip.Channels(), 1) << name;
        EXPECT_GT(clip.Length(), 0.05f) << name;
        EXPECT_LT(clip.Length(), 5.0f) << name;
    }
    auto untyped = BuiltinResources::Load("Audio/btndown", AssetType::Any());
    EXPECT_NE(dynamic_cast<const AudioClipAsset*>(untyped.get()), nullptr) << "a .wav file is a clip by default";
}

TEST_F(AudioAssetsTest, SamplesKeepTheirRateAndChannelsAndBadFilesNameThemselves) {
    engine::io::TempDir dir;
    std::filesystem::create_directories(dir / "Audio");
    WriteFile(dir / "Audio/stereo.wav", Wav(2, 22050, {16384, -8192, 0, 32767}));
    WriteFile(dir / "Audio/broken.wav", "RIFF....WAVEnothing");
    BuiltinResources::SetRoot(dir.Path());

    const SoundClip& stereo = ClipAt("Audio/stereo");
    EXPECT_EQ(stereo.Channels(), 2);
    EXPECT_EQ(stereo.SampleRate(), 22050);
    ASSERT_EQ(stereo.FrameCount(), 2u);
    // 16-bit samples are scaled by 32768: 16384 reads as 0.5 and -8192 as -0.25. The four
    // interleaved values make two stereo frames.
    EXPECT_FLOAT_EQ(stereo.Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(stereo.Sample(0, 1), -0.25f);
    EXPECT_FLOAT_EQ(stereo.Length(), 2.0f / 22050);

    try {
        ClipAt("Audio/broken");
        FAIL() << "a broken file loads";
    } catch (const engine::res::AssetLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("The sound \"Audio/broken\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("broken.wav"), std::string::npos) << error.what();
    }
    BuiltinResources::SetRoot({});
}

}  // namespace
