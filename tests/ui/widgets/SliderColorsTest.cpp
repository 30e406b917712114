/*
 * Checks that a SliderColors component tints a slider's fill image according to the slider's
 * value. The fixture builds a slider with an image on a child object; each test adds the
 * component, runs one frame to start it and compares the image's colour. A test that changes the
 * target or the colour list does so before that frame, so the component starts with the change in
 * place.
 */
#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "support/LogCapture.h"
#include "ui/widgets/SliderColors.h"

using engine::gui::Color;

namespace {

// A slider with its fill image in a child, coloured by the default red, yellow and green.
class SliderColorsTest : public ui_test::UiTest {
protected:
    // Must stay declared before fill_, whose initialiser uses this slider's object as parent.
    engine::gui::Slider* slider_ = MakeRect("Bar", nullptr).Owner().AddComponent<engine::gui::Slider>();
    engine::gui::Image* fill_ = MakeRect("Fill", &slider_->Owner()).Owner().AddComponent<engine::gui::Image>();
};

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

TEST_F(SliderColorsTest, ColoursTheFillByTheValue) {
    const Color red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1};
    struct Row {
        float min, max, value;
        Color expected;
        const char* what;
    };
    // The three colours lie at equal steps over 0 to 1 whatever the range: 0.25 falls at 0.25 * 2
    // = 0.5, midway between red and yellow, so its green part is 0.92156863 / 2. The row with
    // range 0 to 10 pins that the raw value counts: 10 is the end of its range and still gives
    // red, not green.
    const Row rows[] = {
        {0, 1, 0.5f, yellow, "halfway: pure yellow"},
        {0, 1, 0.25f, {1, 0.46078432f, 0.0078431375f, 1}, "a quarter: halfway between red and yellow"},
        {0, 1, 1, green, "the end: green"},
        {0, 1, 0.75f, {0.5f, 0.96078432f, 0.0078431375f, 1}, "between yellow and green"},
        {0, 10, 10, red, "a value past the list gives the first colour"},
        {-1, 1, -0.5f, red, "a value below the list gives the first colour too"},
    };
    slider_->Owner().AddComponent<SliderColors>();
    runner_.Frames(1);
    ExpectColor(fill_->GetColor(), red, "the start value is applied before the first frame");
    for (const Row& row : rows) {
        // No frame runs between the change and the check, so the colour has to follow the value at
        // once.
        slider_->SetRange(row.min, row.max);
        slider_->SetValue(row.value);
        ExpectColor(fill_->GetColor(), row.expected, row.what);
    }
}

TEST_F(SliderColorsTest, WithoutASliderItLogsAnErrorAndColoursNothing) {
    auto* colors = fill_->Owner().AddComponent<SliderColors>();
    colors->target = fill_;
    testing_support::LogCapture log;
    runner_.Frames(1);
    EXPECT_EQ(log.Count("Slider null"), 1);
    ExpectColor(fill_->GetColor(), Color::White(), "untouched");
}

TEST_F(SliderColorsTest, AnEmptyListLeavesTheTargetAlone) {
    auto* colors = slider_->Owner().AddComponent<SliderColors>();
    colors->colors.clear();
    runner_.Frames(1);
    slider_->SetValue(0.5f);
    ExpectColor(fill_->GetColor(), Color::White(), "untouched");
}

}  // namespace
