/*
 * Checks the three sound channels against a real engine whose output records clip names instead of
 * sounding them. A test sets volumes or plays clips on a channel, then calls Playing, which runs
 * one frame and returns what the output holds. Volumes go to a preference store in a temporary
 * directory that outlives the engine, so a second engine built on it shows what was saved.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/io/TempDir.h"
#include "engine/platform/Audio.h"
#include "engine/platform/AudioAssets.h"
#include "engine/platform/NullAudioOutput.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "support/FakeClockOptions.h"

namespace {

using engine::platform::NullAudioOutput;
using testing::ElementsAre;
using testing::IsEmpty;

// A fresh engine whose sound goes to a null output and whose plain store lives in `data`, with the
// three channels as the boot scene has them (music looping).
class Channels {
public:
    // The store is installed before any channel is made, because creating a player reads its
    // volume from there.
    explicit Channels(const engine::io::TempDir& data) {
        engine::platform::AudioAssets::Register();
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(data.Path() / "prefs.db"));
        auto output = std::make_unique<NullAudioOutput>();
        // The pointer is taken before ownership moves to the audio system. It only observes, and
        // is good for as long as that system keeps the output.
        output_ = output.get();
        engine::platform::Audio::Start(std::move(output));
        auto* manager = engine::SceneObject::Create("AudioManager")->AddComponent<UI::AudioManager>();
        // With a single entry in the list, the clip that starts when music comes back on is known
        // to be BGM2.
        manager->MusicList = {"Audio/BGM2"};
        manager->MusicPlayer = music = Channel("MusicPlayer", "MusicVol", true);
        manager->SfxPlayer = sfx = Channel("SfxPlayer", "SfxVol", false);
        manager->VoicePlayer = voice = Channel("VoicePlayer", "VoiceVol", false);
        audio = manager;
    }

    // The clips playing on the output once the next frame has mixed.
    std::vector<std::string> Playing() {
        runner_.Frames(1);
        return output_->Playing();
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    // Declared after the engine it refers to, so it is built later and destroyed earlier.
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
    NullAudioOutput* output_ = nullptr;
    UI::AudioManager* audio = nullptr;
    UI::AudioPlayer* music = nullptr;
    UI::AudioPlayer* sfx = nullptr;
    UI::AudioPlayer* voice = nullptr;

private:
    static UI::AudioPlayer* Channel(const char* name, const char* key, bool loop) {
        // Made inactive, so the key is set, as a template sets it, before creation reads the volume.
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* source = object->AddComponent<engine::gui::AudioSource>();
        source->SetLoop(loop);
        source->SetPlayOnEnable(false);
        auto* player = object->AddComponent<UI::AudioPlayer>();
        player->saveKey = key;
        object->SetActive(true);
        return player;
    }
};

class AudioPlayerTest : public testing::Test {
protected:
    engine::io::TempDir data_;
    // An optional lets a test destroy the whole engine and build another over the same directory.
    // The directory is declared first, so it exists before the channels and is removed after them.
    std::optional<Channels> channels_{std::in_place, data_};
    Channels& c() { return *channels_; }
};

TEST_F(AudioPlayerTest, EffectsOverlapAndMusicReplacesMusic) {
    c().sfx->Play("Audio/get_diamond");
    c().sfx->Play("Audio/btndown");
    EXPECT_THAT(c().Playing(), ElementsAre("get_diamond", "btndown"));
    EXPECT_FALSE(c().sfx->Source()->IsPlaying()) << "effects are one-shots";

    c().music->Play("Audio/BGM1");
    // Looks for the clip among the others instead of matching the whole list, since the effects
    // started above may still be sounding.
    EXPECT_THAT(c().Playing(), testing::Contains("BGM1"));
    c().music->Play("Audio/BGM3");
    std::vector<std::string> playing = c().Playing();
    EXPECT_THAT(playing, testing::Contains("BGM3"));
    EXPECT_THAT(playing, testing::Not(testing::Contains("BGM1")));
    EXPECT_TRUE(c().music->Source()->Loop());
}

TEST_F(AudioPlayerTest, MissingClipOrSilentChannelPlaysNothing) {
    c().sfx->Play("Audio/no_such_sound");
    EXPECT_THAT(c().Playing(), IsEmpty());

    // The volume is 0 before Play is called, so neither channel starts its clip. Raising it to 1
    // later brings back only the clip played after that, not the one skipped.
    c().sfx->Vol(0);
    c().music->Vol(0);
    c().sfx->Play("Audio/btndown");
    c().music->Play("Audio/BGM1");
    EXPECT_THAT(c().Playing(), IsEmpty());
    EXPECT_EQ(c().sfx->Source()->Volume(), 0);

    c().sfx->Vol(1);
    c().sfx->Play("Audio/btndown");
    EXPECT_THAT(c().Playing(), ElementsAre("btndown"));
}

TEST_F(AudioPlayerTest, MusicPlayingWhenMutedKeepsPlayingSilently) {
    c().music->Play("Audio/BGM1");
    // Here the clip starts first and the volume drops afterwards: the output still lists it, at
    // volume 0, unlike a clip requested on a channel that is already silent.
    c().music->Vol(0);
    EXPECT_THAT(c().Playing(), ElementsAre("BGM1"));
    EXPECT_EQ(c().music->Source()->Volume(), 0);
}

TEST_F(AudioPlayerTest, VolumesSurviveAFreshEngineAndAMissingKeyGivesTheDefault) {
    // Three cases are set up: a fraction, a stored 0 that must not be taken for a missing value,
    // and the voice channel, which is never stored and so must come back as 1.
    c().music->Vol(0.3f);
    c().sfx->Vol(0);
    channels_.reset();
    channels_.emplace(data_);
    EXPECT_FLOAT_EQ(c().music->Vol(), 0.3f);
    EXPECT_EQ(c().sfx->Vol(), 0);
    EXPECT_EQ(c().voice->Vol(), 1);
    EXPECT_EQ(c().sfx->Source()->Volume(), 0);
}

TEST_F(AudioPlayerTest, CreationReadsTheStoredVolumeUnderItsKey) {
    // The object is active, so the player reads its volume as soon as it is added, with no chance
    // to set a key. The value therefore has to lie under the key a player has by default, "Vol".
    engine::io::PrefStore::Current().SetFloat("Vol", 0.25f);
    auto* player = engine::SceneObject::Create("Other")->AddComponent<UI::AudioPlayer>();
    EXPECT_FLOAT_EQ(player->Vol(), 0.25f);
    EXPECT_FLOAT_EQ(player->Source()->Volume(), 0.25f);
}

TEST_F(AudioPlayerTest, VideoStartMutesMusicThatWasOnAndCancelBringsItBack) {
    c().audio->VideoPlayStart();
    EXPECT_TRUE(c().audio->musicIsOn);
    EXPECT_EQ(c().music->Vol(), 0);
    c().audio->VideoPlayCancel();
    EXPECT_EQ(c().music->Vol(), 1);
    EXPECT_THAT(c().Playing(), ElementsAre("BGM2"));

    // At 0.5 the start of a video neither sets the flag nor touches the volume, and the cancel
    // leaves 0.5 as well. The first round, at volume 1, went to 0 and back to 1.
    c().music->Vol(0.5f);
    c().audio->VideoPlayStart();
    EXPECT_FALSE(c().audio->musicIsOn);
    EXPECT_EQ(c().music->Vol(), 0.5f);
    c().audio->VideoPlayCancel();
    EXPECT_EQ(c().music->Vol(), 0.5f);
}

// The test above adds a player to an object with no source and still gets one. Here a source is
// already present, and the player must take it over without adding a second.
TEST_F(AudioPlayerTest, KeepsTheSourceItsObjectAlreadyHas) {
    engine::SceneObject* object = engine::SceneObject::Create("Other");
    auto* source = object->AddComponent<engine::gui::AudioSource>();
    auto* player = object->AddComponent<UI::AudioPlayer>();
    EXPECT_EQ(player->Source(), source);
    EXPECT_EQ(object->GetComponents<engine::gui::AudioSource>().size(), 1u);
}

}  // namespace
