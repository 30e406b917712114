/*
 * Drives the typewriter by fixed frames of 0.125 s and reads its progress from the label's visible
 * character limit and the sounds queued on the audio source. The object is built inactive, given
 * its text, and only then activated, which starts the reveal at zero. The tests then change the
 * text, the time scale or the enabled state midway to see how the running count reacts.
 */
#include "ui/Typewriter.h"

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Time.h"

using engine::SceneObject;

namespace {

// A character every 0.25 s: one every second frame.
class TypewriterTest : public ui_test::UiTest {
protected:
    TypewriterTest() {
        // Inactive before the components are added, so the reveal cannot start until the fields
        // below and the text are set.
        object_->SetActive(false);
        label_ = object_->AddComponent<engine::gui::Text>();
        source_ = object_->AddComponent<engine::gui::AudioSource>();
        typewriter_ = object_->AddComponent<Typewriter>();
        typewriter_->delayBetweenSymbols = 0.25f;
        typewriter_->audioSourceForTypeEffect = source_;
        typewriter_->typeSoundEffects = {std::make_shared<engine::gui::AudioClip>("tick", 0.05f)};
    }

    // The text goes in before activation, so the reveal has its length from the first frame.
    void Start(std::string text) {
        label_->SetContent(std::move(text));
        object_->SetActive(true);
    }
    int Shown() const { return label_->VisibleCharacterLimit(); }

    SceneObject* object_ = SceneObject::Create("dialog");
    engine::gui::Text* label_;
    engine::gui::AudioSource* source_;
    Typewriter* typewriter_;
};

TEST_F(TypewriterTest, RevealsOneCharacterPerDelayWithOneSoundPerNewCharacter) {
    Start("Hello");
    EXPECT_EQ(Shown(), 0);
    runner_.Frames(4);
    EXPECT_EQ(Shown(), 2);
    runner_.Frames(6);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(source_->TakeOneShots().size(), 5u);

    // Three frames leave room for one step past the length and for the frame that brings the limit
    // back, as with the empty text below.
    runner_.Frames(3);
    EXPECT_EQ(Shown(), 5) << "the reveal ends at the text's length";
    label_->SetContent("Hello, world");
    runner_.Frames(4);
    EXPECT_EQ(Shown(), 5) << "and does not go on after it ended";
}

TEST_F(TypewriterTest, RevealsNothingWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    Start("Hello");
    runner_.Frames(10);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(source_->TakeOneShots().empty());
}

TEST_F(TypewriterTest, FollowsATextThatGrowsOrShrinksWhileRevealed) {
    Start("Hi");
    // Two frames show one character of two, so the reveal is still running when the text grows.
    // Eight more frames add four.
    runner_.Frames(2);
    label_->SetContent("Hi there");
    runner_.Frames(8);
    EXPECT_EQ(Shown(), 5) << "a longer text is revealed further";

    // Five characters are already counted, more than the new length of 2, so the next frame cuts
    // the limit to 2 and ends the reveal.
    label_->SetContent("Yo");
    runner_.Frames(1);
    EXPECT_EQ(Shown(), 2) << "a shorter one ends the reveal at its length";
    runner_.Frames(4);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(TypewriterTest, EmptyTextEndsOnceTheCountPassesZero) {
    Start("");
    // The length is checked after a step, not before it: the count goes to 1 with a sound, and the
    // following frame sets it back to 0.
    runner_.Frames(2);
    EXPECT_EQ(Shown(), 1);
    runner_.Frames(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(source_->TakeOneShots().size(), 1u);
}

TEST_F(TypewriterTest, RestartsFromNothingWhenEnabledAgainAndStopsWhenDisabled) {
    Start("Hello");
    runner_.Frames(4);
    typewriter_->SetEnabled(false);
    runner_.Frames(4);
    EXPECT_EQ(Shown(), 2) << "the count stays while stopped";

    typewriter_->SetEnabled(true);
    // Enabling resets the count at once, before a frame has run.
    EXPECT_EQ(Shown(), 0);
    runner_.Frames(2);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
