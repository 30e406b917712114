/*
 * Checks the holder of the cooking sounds, where each sound is a child object and a dictionary
 * maps an index to the first sound started for it. Cutting an index silences that sound at once
 * and releases it half a second later, while a sound outside the dictionary goes when its clip has
 * played. A frame is 0.125 s here, so the frame counts below stand for exact times.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "engine/platform/AudioAssets.h"
#include "kitchen/MultipleAudio.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "ui/UiTest.h"

using engine::gui::AudioSource;

namespace {

// The audio manager with its effects channel and the sizzle holder, stepped at 8 frames a second.
// The sizzle clip lasts 1.2 s.
class MultipleAudioTest : public ui_test::UiTest {
protected:
    MultipleAudioTest() {
        // Registered before any sound is made, so that the clips can be found by path.
        engine::platform::AudioAssets::Register();
        engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
        auto* manager = object->AddComponent<UI::AudioManager>();
        sfx_ = engine::SceneObject::Create("SfxPlayer", object)->AddComponent<UI::AudioPlayer>();
        // The manager's fields are filled by hand, as no scene is loaded to do it.
        manager->SfxPlayer = sfx_;
        holder_ = engine::SceneObject::Create("MultipleAudio", object)->AddComponent<MultipleAudio>();
        manager->MultipleAudio = holder_;
    }

    // Gives null when the holder has no such child. Positions shift when a sound is released, so
    // Sound(0) can mean another sound later in a test.
    AudioSource* Sound(std::size_t child) const {
        engine::SceneObject* object = holder_->Owner().Child(child);
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }
    std::size_t Sounds() const { return holder_->Owner().ChildCount(); }

    UI::AudioPlayer* sfx_ = nullptr;
    MultipleAudio* holder_ = nullptr;
};

TEST_F(MultipleAudioTest, TwoSoundsForOneIndexPlayAndOnlyTheFirstIsCut) {
    holder_->AddOneAudio(3, "Audio/kao1");
    holder_->AddOneAudio(3, "Audio/kao2");
    ASSERT_EQ(Sounds(), 2u);
    EXPECT_EQ(holder_->Owner().Child(0)->Name(), "3");
    EXPECT_TRUE(Sound(0)->IsPlaying());
    EXPECT_TRUE(Sound(1)->IsPlaying());
    EXPECT_FALSE(Sound(0)->Loop());
    // The second sound plays without being recorded, so the index still leads to the first.
    EXPECT_EQ(holder_->audioDict.at(3).Get(), Sound(0));

    runner_.Frames(1);
    holder_->DestroyAudio(3);
    EXPECT_FALSE(Sound(0)->IsPlaying());
    EXPECT_TRUE(Sound(1)->IsPlaying());
    // Three frames are 0.375 s after the cut, still short of the half second; the fourth reaches
    // it.
    runner_.Frames(3);
    EXPECT_EQ(Sounds(), 2u);  // released only 0.5 s after the cut
    runner_.Frames(1);
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_TRUE(holder_->audioDict.empty());
    // The second sound has moved up to position 0. It is 0.625 s into its 1.2 s.
    EXPECT_TRUE(Sound(0)->IsPlaying());  // the second plays on to its end
}

TEST_F(MultipleAudioTest, ASilentEffectsChannelRecordsTheSoundButPlaysNothing) {
    sfx_->Vol(0);
    holder_->AddOneAudio(1, "Audio/kao1");
    ASSERT_EQ(Sounds(), 1u);
    EXPECT_FALSE(Sound(0)->IsPlaying());
    // The record is kept even in silence, so the index can still be cut later.
    EXPECT_TRUE(holder_->audioDict.contains(1));
}

TEST_F(MultipleAudioTest, AMissingClipStillMakesTheSoundObject) {
    holder_->AddOneAudio(1, "Audio/NoSuchClip");
    ASSERT_EQ(Sounds(), 1u);
    EXPECT_FALSE(Sound(0)->IsPlaying());
}

TEST_F(MultipleAudioTest, CooksRestartedWithinHalfASecondLeaveNoSoundsBehind) {
    for (int cook = 0; cook < 20; ++cook) {
        holder_->AddOneAudio(2, "Audio/kao1");
        // Each cook lasts 0.25 s and the next starts 0.25 s after the cut, so a new sound always
        // meets the old one still waiting for its release.
        runner_.Frames(2);
        holder_->DestroyAudio(2);
        runner_.Frames(2);  // the next cook starts before the last sound is released
    }
    // Two seconds cover both the 1.2 s clip and the half second of the last release.
    runner_.Frames(16);  // every clip has played
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_TRUE(holder_->audioDict.empty());
}

TEST_F(MultipleAudioTest, AnUnrecordedSoundIsReleasedOnlyOnceItsClipHasPlayed) {
    holder_->AddOneAudio(4, "Audio/kao1");
    holder_->AddOneAudio(4, "Audio/kao1");
    runner_.Frames(8);  // one second: still playing
    EXPECT_EQ(Sounds(), 2u);
    // Eleven frames make 1.375 s, past the clip's end. The unrecorded sound goes; the recorded one
    // stays although it has finished, because it waits to be cut by its index.
    runner_.Frames(3);
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(holder_->audioDict.at(4).Get(), Sound(0));
}

}  // namespace
