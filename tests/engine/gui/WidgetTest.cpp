/*
 * Drives buttons, toggles, sliders and scroll views with injected pointer input and checks their
 * values, their visuals and the calls to their listeners. The base fixture sets up a canvas and an
 * event system; the tests place widgets on the canvas, inject pointer events and run frames so
 * that the input is handled. The widgets sit around kCentre, so pointer positions are worked out
 * from that point. The scroll tests add a view and its content on top of this fixture.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/core/Input.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Toggle.h"

using engine::Input;
using engine::SceneObject;
using engine::Vec2;
using engine::gui::Button;
using engine::gui::Canvas;
using engine::gui::Image;
using engine::gui::LayoutRect;
using engine::gui::ScrollView;
using engine::gui::Slider;
using engine::gui::Toggle;
using testing::ElementsAre;

namespace {

constexpr Vec2 kCentre{375, 667};

class WidgetTest : public gui_test::GuiTest {
protected:
    WidgetTest() : canvas_(MakeCanvas("canvas")) {
        SceneObject::Create("events")->AddComponent<engine::gui::EventSystem>();
    }

    // Both events are injected before the frame runs, so a press and release within a single frame
    // must still count as a click.
    void Tap(Vec2 at) {
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        runner_.Frames(1);
    }

    Canvas& canvas_;
};

// Gives the button test a target whose member function can be named twice, once to add the
// listener and once to remove it.
struct Counter {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(WidgetTest, ButtonListenersAreAddedRemovedAndInvokedByEquality) {
    LayoutRect& rect = MakeRect("button", &canvas_.Owner(), {200, 100});
    rect.Owner().AddComponent<Image>();
    auto* button = rect.Owner().AddComponent<Button>();
    Counter first, second;
    button->Clicked().Add({&first, &Counter::Count});
    button->Clicked().Add({&second, &Counter::Count});
    Tap(kCentre);
    // The listener built here is a new one that equals the added one by object and method. So
    // first misses the second tap and ends at 1, while second counts both.
    EXPECT_TRUE(button->Clicked().Remove({&first, &Counter::Count}));
    Tap(kCentre);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 2);

    // The group sits on the canvas, the button's parent, so its setting has to reach down to the
    // button.
    canvas_.Owner().AddComponent<engine::gui::CanvasGroup>()->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(second.count, 2) << "a group that forbids interaction silences the button";
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsMark) {
    LayoutRect& rect = MakeRect("toggle", &canvas_.Owner(), {200, 100});
    rect.Owner().AddComponent<Image>();
    LayoutRect& markRect = MakeRect("mark", &rect.Owner(), {20, 20});
    auto* mark = markRect.Owner().AddComponent<Image>();
    // The mark lies over the centre, where the taps land, so it is taken out of hit testing and
    // leaves them to the toggle's own image.
    mark->SetHitTarget(false);
    auto* toggle = rect.Owner().AddComponent<Toggle>();
    toggle->SetMark(mark);
    std::vector<bool> changes;
    toggle->ValueChanged().Add([&changes](bool on) { changes.push_back(on); });

    Tap(kCentre);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());
    Tap(kCentre);
    // The toggle is on after the second tap. This call switches it off without a report, and the
    // next one changes nothing and so reports nothing either. The mark follows the state even when
    // the change is silent.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_FALSE(mark->Enabled());
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
    LayoutRect& track = MakeRect("track", &canvas_.Owner(), {400, 40});
    track.Owner().AddComponent<Image>();
    LayoutRect& fill = MakeRect("fill", &track.Owner());
    auto* slider = track.Owner().AddComponent<Slider>();
    slider->SetFillRect(&fill);
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->ValueChanged().Add([&values](float v) { values.push_back(v); });

    // The track runs from 175 to 575, so 475 is 300 / 400 = 0.75 along it, which is 7.5 in the
    // range 0 to 10.
    Tap({375 + 100, 667});  // three quarters along the track
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.75f, 1e-5f) << "the fill grows from the left";

    // Switching to whole numbers rounds the present 7.5 to 8 at once and reports the change.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->Value(), 8);
    // The press at the left end gives 0, and the last move, 40 / 400 of the range, gives 1. The
    // move between them lies at 0.5; whichever way that rounds, the list below reads 0, 1, because
    // an unchanged value is not reported again.
    Input::InjectPointerDown({175, 667});
    Input::InjectPointerMove({375 - 200 + 20, 667});
    Input::InjectPointerMove({375 - 200 + 40, 667});
    Input::InjectPointerUp({375 - 200 + 40, 667});
    runner_.Frames(1);
    EXPECT_EQ(slider->Value(), 1) << "dragging rounds to whole numbers";

    // Value 1 fills a tenth of the track, now from 1 - 0.1 = 0.9 to the right end. Changing the
    // direction reports nothing, so the list goes from 1 straight to 10.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_NEAR(fill.AnchorMin().x, 0.9f, 1e-5f) << "reversed, the fill grows from the right";
    slider->SetValue(50);
    EXPECT_EQ(slider->Value(), 10) << "clamped to the range";
    EXPECT_THAT(values, ElementsAre(7.5f, 8, 0, 1, 10));
}

class ScrollViewTest : public WidgetTest {
protected:
    // A 400 x 400 view over a list three times as tall, anchored and pivoted at the view's top.
    ScrollViewTest() {
        LayoutRect& view = MakeRect("view", &canvas_.Owner(), {400, 400});
        view.Owner().AddComponent<Image>();
        content_ = &MakeRect("content", &view.Owner(), {400, 1200});
        content_->SetAnchors({0.5f, 1}, {0.5f, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetAnchoredPosition({0, 0});
        scroll_ = view.Owner().AddComponent<ScrollView>();
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
    }

    // Moves the pointer in equal steps with a frame after each, so the view sees a motion spread
    // over time, from which it can work out a velocity. The release comes where the last step
    // ended and gets a frame of its own.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Input::InjectPointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runner_.Frames(1);
        }
        Input::InjectPointerUp(to);
        runner_.Frames(1);
    }

    LayoutRect* content_ = nullptr;
    ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionMeasuresTheScrolledPart) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1) << "the top of the list shows";
    // The content is 1200 - 400 = 800 taller than the view. Position 1 is an offset of 0 and
    // position 0 an offset of 800, so 0.25 gives 0.75 * 800 = 600.
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content_->AnchoredPosition().y, 800, 1e-3f) << "the list moved up by its excess";
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content_->AnchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll_->NormalizedPosition().y, 0.25f, 1e-5f);
    std::vector<Vec2> reported;
    // The listener is added after the moves and still hears of them, because the view reports in
    // the next frame and not inside the setter.
    scroll_->ValueChanged().Add([&reported](Vec2 p) { reported.push_back(p); });
    runner_.Frames(1);
    ASSERT_EQ(reported.size(), 1u) << "a frame after the move the listeners hear of it once";
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
}

TEST_F(ScrollViewTest, DraggingScrollsClampedOrSpringsBackWhenElastic) {
    scroll_->SetMovementType(ScrollView::Movement::Clamped);
    // Without inertia the content rests where the drag leaves it: at 300 after the first, and at
    // 300 + 900 cut down to 800 after the second.
    scroll_->SetInertia(false);
    Drag(kCentre, kCentre + Vec2{50, 300}, 10);
    EXPECT_NEAR(content_->AnchoredPosition().y, 300, 1e-2f) << "follows the pointer vertically only";
    EXPECT_NEAR(content_->AnchoredPosition().x, 0, 1e-4f);
    Drag(kCentre, kCentre + Vec2{0, 900}, 10);
    EXPECT_NEAR(content_->AnchoredPosition().y, 800, 1e-2f) << "clamped at the list's end";

    scroll_->SetMovementType(ScrollView::Movement::Elastic);
    // The content starts at its end of 800, so a pull of 200 without resistance would bring it to
    // 1000.
    Drag(kCentre, kCentre + Vec2{0, 200}, 10);
    EXPECT_GT(content_->AnchoredPosition().y, 800.5f) << "pulled past the end";
    EXPECT_LT(content_->AnchoredPosition().y, 1000) << "but resisting";
    runner_.Seconds(2);
    EXPECT_NEAR(content_->AnchoredPosition().y, 800, 0.5f) << "and springing back";
}

TEST_F(ScrollViewTest, InertiaCarriesTheContentOnAfterADrag) {
    scroll_->SetMovementType(ScrollView::Movement::Clamped);
    // Four steps of 50 units make a quick drag that ends well before the limit of 800 and leaves
    // room to glide on.
    Drag(kCentre, kCentre + Vec2{0, 200}, 4);
    float released = content_->AnchoredPosition().y;
    EXPECT_GT(scroll_->Velocity().y, 0);
    runner_.Frames(10);
    EXPECT_GT(content_->AnchoredPosition().y, released + 1);
    runner_.Seconds(10);
    // Compared exactly, so a velocity that merely came closer and closer to 0 would not pass.
    EXPECT_EQ(scroll_->Velocity().y, 0) << "the velocity dies away";
}

}  // namespace
