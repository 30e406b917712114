/*
 * Drives AudioSource components against a NullAudioOutput, which keeps a record of sounds begun
 * and the peak of what it mixed, so playback is checked without a sound device. A test makes a
 * source, gives it a constant-level Tone and steps the runner, which moves the fake clock and the
 * output forward together. It then reads start and end times, the sounds still playing and the
 * last peak. Because tones hold one level, the expected peak is plain arithmetic on level, volume
 * and overlap.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/AudioSource.h"
#include "engine/platform/Audio.h"
#include "engine/platform/NullAudioOutput.h"
#include "engine/platform/SoundClip.h"
#include "support/FakeClockOptions.h"

using engine::gui::AudioClip;
using engine::gui::AudioSource;
using engine::platform::NullAudioOutput;
using engine::platform::PlayedSound;
using engine::platform::SoundClip;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kClipRate = 11025;
// Output time is counted in whole frames of the output and of the clip: a millisecond is close enough.
constexpr double kTolerance = 1e-3;

// Sources in a fresh engine whose sound goes to a null output, stepped at 60 frames a second.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        auto output = std::make_unique<NullAudioOutput>();
        // The raw pointer is taken before the move, since Audio owns the output from then on and
        // the tests still need to read it.
        output_ = output.get();
        engine::platform::Audio::Start(std::move(output));
    }

    // A mono clip holding one level throughout, at a rate other than the output's.
    static std::shared_ptr<SoundClip> Tone(const std::string& name, double seconds, float level = 0.5f) {
        // Rounds to whole frames: 0.5 s at 11025 is 5512.5 and becomes 5513, which is why times
        // are compared with a tolerance. The level must stay below 1, because 1.0 would give
        // 32768, one past the largest 16-bit sample.
        const auto frames = static_cast<std::size_t>(std::lround(seconds * kClipRate));
        const auto sample = static_cast<std::int16_t>(std::lround(level * 32768.0f));
        return std::make_shared<SoundClip>(name, 1, kClipRate, std::vector<std::int16_t>(frames, sample));
    }

    static AudioSource& MakeSource(const std::string& name, bool loop) {
        auto* source = engine::SceneObject::Create(name)->AddComponent<AudioSource>();
        source->SetLoop(loop);
        return *source;
    }

    const PlayedSound& Played(std::size_t index) const { return output_->Played().at(index); }

    // Declared before the runner, which is built from a reference to the engine and so has to be
    // destroyed first.
    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
    NullAudioOutput* output_ = nullptr;
};

TEST_F(AudioTest, ALoopingClipReplacedByAnotherEndsWhereTheOtherBegins) {
    AudioSource& music = MakeSource("music", true);
    music.SetClip(Tone("BGM1", 0.5));
    music.Play();
    // More than two lengths of the 0.5 s clip, so a sound still playing here must have looped.
    runner_.Seconds(1.2);
    EXPECT_THAT(output_->Playing(), ElementsAre("BGM1")) << "a loop plays on past its length";

    // How the music channel changes tunes: stop, swap the clip, play.
    music.Stop();
    music.SetClip(Tone("BGM2", 0.5));
    music.Play();
    runner_.Seconds(1.0);

    ASSERT_EQ(output_->Played().size(), 2u);
    EXPECT_EQ(Played(0).clip, "BGM1");
    EXPECT_TRUE(Played(0).loop);
    EXPECT_FALSE(Played(0).oneShot);
    EXPECT_NEAR(Played(0).start, 0, kTolerance);
    // Stops the test before the dereference below if the sound has no end. A sound still playing
    // has an empty end, as the second one shows.
    ASSERT_TRUE(Played(0).end);
    EXPECT_NEAR(*Played(0).end, 1.2, kTolerance);
    EXPECT_EQ(Played(1).clip, "BGM2");
    EXPECT_NEAR(Played(1).start, 1.2, kTolerance);
    EXPECT_FALSE(Played(1).end);
    EXPECT_THAT(output_->Playing(), ElementsAre("BGM2"));
    EXPECT_NEAR(output_->LastPeak(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, TwoOneShotsOverlapAndEachEndsWhenItRunsOut) {
    AudioSource& effects = MakeSource("effects", false);
    effects.PlayOneShot(Tone("DrinkClick", 0.3, 0.25f));
    runner_.Seconds(0.1);
    effects.PlayOneShot(Tone("FoodClick", 0.3, 0.25f));
    runner_.Seconds(0.1);

    EXPECT_THAT(output_->Playing(), ElementsAre("DrinkClick", "FoodClick"));
    // Two tones of 0.25 overlap and add up to 0.5.
    EXPECT_NEAR(output_->LastPeak(), 0.5f, 1e-3f) << "both are heard at once";

    // Brings the time to 0.5 s, past both ends: 0 + 0.3 and 0.1 + 0.3.
    runner_.Seconds(0.3);
    EXPECT_THAT(output_->Playing(), IsEmpty());
    ASSERT_EQ(output_->Played().size(), 2u);
    EXPECT_TRUE(Played(0).oneShot);
    EXPECT_NEAR(Played(0).start, 0, kTolerance);
    EXPECT_NEAR(*Played(0).end, 0.3, kTolerance);
    EXPECT_NEAR(Played(1).start, 0.1, kTolerance);
    EXPECT_NEAR(*Played(1).end, 0.4, kTolerance);
    EXPECT_EQ(output_->LastPeak(), 0.0f);
}

// The cases run in order on one source, so a volume or mute change is applied to a loop that is
// already playing, not just to a newly started one. Expected peaks are the tone's 0.5 times the
// volume and the one-shot scale, or 0 when muted: 0.5 * 0.5 * 0.5 = 0.125 for the scaled one-shot.
TEST_F(AudioTest, TheSourcesVolumeAndMuteScaleWhatIsHeard) {
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float oneShotScale;  // 0: the source's own clip
        float heard;
    };
    const Case cases[] = {
        {"full volume", 1, false, 0, 0.5f},
        {"half volume", 0.5f, false, 0, 0.25f},
        {"silent at volume 0", 0, false, 0, 0},
        {"muted", 1, true, 0, 0},
        {"a one-shot at half the volume of a source at half", 0.5f, false, 0.5f, 0.125f},
        {"a one-shot of a muted source", 1, true, 1, 0},
    };
    AudioSource& source = MakeSource("source", true);
    source.SetClip(Tone("loop", 1.0));
    for (const Case& c : cases) {
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        if (c.oneShotScale > 0) {
            // Silences the loop first, so that it does not add to the one-shot's peak.
            source.Stop();
            source.PlayOneShot(Tone("shot", 1.0), c.oneShotScale);
        } else if (!source.IsPlaying()) {
            source.Play();
        }
        runner_.Frames(1);
        EXPECT_NEAR(output_->LastPeak(), c.heard, 1e-3f) << c.what;
    }
    // The loop began in the first case at volume 1, and the later volume changes leave its record
    // as it was.
    EXPECT_EQ(Played(0).volume, 1.0f) << "the volume it began at";
}

TEST_F(AudioTest, ASoundPlaysOnceUnlessPlayedAgainAndEndsWithItsSource) {
    AudioSource& source = MakeSource("voice", false);
    source.SetClip(Tone("DrinkEnd", 0.2));
    source.Play();
    // Runs well past the 0.2 s clip, so a source that wrongly repeated would show a second record.
    runner_.Seconds(0.5);
    ASSERT_EQ(output_->Played().size(), 1u) << "a clip that ran out does not begin again by itself";
    EXPECT_NEAR(*Played(0).end, 0.2, kTolerance);

    source.Play();
    source.PlayOneShot(Tone("DrinkMaking", 1.0));
    runner_.Seconds(0.1);
    // At 0.6 s the second DrinkEnd, begun at 0.5 s, still has 0.1 s to go. Its end near 0.6
    // instead of 0.7 shows the restart cut it, and the 0.02 allowance covers one frame of 1/60 s.
    // The one-shot is left playing.
    source.Play();  // the same clip again, from the start
    runner_.Frames(1);
    ASSERT_EQ(output_->Played().size(), 4u);
    EXPECT_NEAR(*Played(1).end, 0.6, 0.02) << "a restart ends the sound it cuts";
    EXPECT_EQ(Played(3).clip, "DrinkEnd");
    EXPECT_THAT(output_->Playing(), ElementsAre("DrinkMaking", "DrinkEnd"));

    source.SetEnabled(false);
    runner_.Frames(1);
    EXPECT_THAT(output_->Playing(), IsEmpty()) << "disabling the source ends its one-shots too";

    // Enabling begins the clip without a call to Play, which makes the fifth record counted below.
    // Destroying the owner must then end that sound too.
    source.SetEnabled(true);  // plays on enable
    runner_.Frames(1);
    source.Owner().Destroy();
    runner_.Frames(2);
    EXPECT_THAT(output_->Playing(), IsEmpty());
    EXPECT_EQ(output_->Played().size(), 5u);
}

TEST_F(AudioTest, AClipWithoutSamplesPlaysSilenceForItsLength) {
    AudioSource& source = MakeSource("source", false);
    // A plain AudioClip carries a name and a length but no samples. The output still has to time
    // it: 0.25 s for the first, and an end equal to its start for the zero-length one, which is
    // recorded all the same.
    source.PlayOneShot(std::make_shared<AudioClip>("tick", 0.25f));
    source.PlayOneShot(std::make_shared<AudioClip>("empty", 0.0f));
    runner_.Seconds(0.5);
    ASSERT_EQ(output_->Played().size(), 2u);
    EXPECT_NEAR(*Played(0).end, 0.25, kTolerance);
    EXPECT_NEAR(*Played(1).end, 0.0, kTolerance);
    EXPECT_EQ(output_->LastPeak(), 0.0f);
    EXPECT_NEAR(output_->Seconds(), 0.5, 1.0 / 60);
}

TEST_F(AudioTest, AnOutputWantingNoSamplesMixesNothingYetSoundsEndOnTime) {
    auto quiet = std::make_unique<NullAudioOutput>(false);
    NullAudioOutput* output = quiet.get();
    // This output takes over from the one the fixture started, so the checks below read the local
    // pointer and not output_.
    engine::platform::Audio::Start(std::move(quiet));
    AudioSource& music = MakeSource("music", true);
    music.SetClip(Tone("BGM1", 0.5));
    music.Play();
    music.PlayOneShot(Tone("Ding", 0.3));
    runner_.Seconds(1.2);
    ASSERT_EQ(output->Played().size(), 2u);
    // Index 1 is the one-shot, as the music was played first. Its end has to come from the clip's
    // length, since no samples are mixed to run out.
    EXPECT_NEAR(*output->Played()[1].end, 0.3, kTolerance) << "the one-shot ends where mixing would end it";
    EXPECT_THAT(output->Playing(), ElementsAre("BGM1")) << "the loop plays on";
    // The loop is still playing here, so a zero peak shows that nothing was mixed.
    EXPECT_EQ(output->LastPeak(), 0.0f);
    EXPECT_NEAR(output->Seconds(), 1.2, 1.0 / 60);
}

}  // namespace
