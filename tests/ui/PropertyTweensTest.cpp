/*
 * Checks tweens that write a property of an object, such as its position, size, colour or volume.
 * The tests attach a tween, through the fixture or through its static Begin, drive it by hand with
 * Sample or ValueUpdate, and read the result back from the component it writes. No frame is
 * stepped here, so the outcome depends on the progress passed in and not on a clock. Sample runs
 * that progress through the ease before blending `from` and `to`, while ValueUpdate takes a
 * finished value. A Begin with duration 0 has written its target by the time it returns.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Light.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "support/LogCapture.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenCanvasGroupAlpha.h"
#include "ui/TweenColor.h"
#include "ui/TweenHeight.h"
#include "ui/TweenPosition.h"
#include "ui/TweenRotation.h"
#include "ui/TweenScale.h"
#include "ui/TweenSlider.h"
#include "ui/TweenText.h"
#include "ui/TweenTransform.h"
#include "ui/TweenVolume.h"
#include "ui/TweenWidth.h"

using engine::SceneObject;
using engine::Vec3;
using engine::gui::Color;

namespace {

class PropertyTweensTest : public ui_test::UiTest {
protected:
    // Leaves `from` and `to` as the component has them, so a test assigns just the ends it cares
    // about. A test that needs plain fractions must set the ease back to linear after this call.
    template <class T>
    T& Make(SceneObject* object) {
        auto* tween = object->AddComponent<T>();
        tween->easeType = easeType_;
        return *tween;
    }

    // easeOutBack at 0.5 gives 1.0876975: past the end.
    EaseType easeType_ = EaseType::easeOutBack;
    // Belongs to the ease above and to progress 0.5: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 =
    // 1.0876975. A change to the ease or to the sampled progress needs a new number here.
    float overshoot_ = 1.0876975f;
};

// One progress value drives eight tweens, so the two groups can be compared directly: position,
// scale, width, slider, text and volume pass their end by about 8.8 percent, while alpha and
// rotation stop at theirs.
TEST_F(PropertyTweensTest, OvershootingEasesCarryUnclampedPropertiesPastTheirEnd) {
    engine::gui::LayoutRect& rect = MakeRect("widget", nullptr);
    SceneObject* object = &rect.Owner();
    object->AddComponent<engine::gui::Image>();
    object->AddComponent<engine::gui::Slider>();
    object->AddComponent<engine::gui::AudioSource>();
    // The text sits on an object of its own, so the loop over the tweens of the first object does
    // not reach it and it is sampled separately.
    SceneObject* label = SceneObject::Create("label");
    label->AddComponent<engine::gui::Text>();

    auto& position = Make<TweenPosition>(object);
    position.to = {100, 0, 0};
    auto& scale = Make<TweenScale>(object);
    scale.from = {0, 0, 0};
    auto& width = Make<TweenWidth>(object);
    width.to = 200;
    auto& slider = Make<TweenSlider>(object);
    slider.to = 0.5f;
    auto& text = Make<TweenText>(label);
    text.to = 100;
    auto& volume = Make<TweenVolume>(object);
    volume.from = 0;
    volume.to = 0.5f;
    auto& alpha = Make<TweenAlpha>(object);
    alpha.from = 0;
    alpha.to = 0.5f;
    auto& rotation = Make<TweenRotation>(object);
    rotation.to = {0, 0, 90};
    for (UITweener* tween : object->GetComponents<UITweener>()) tween->Sample(0.5f, false);
    text.Sample(0.5f, false);

    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100 * overshoot_);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, overshoot_);
    // The width starts from 100 here, so the blend gives 100 + 100 * 1.0876975 = 208.77, which
    // rounds to 209. The text goes through the same rounding: 108.77 is shown as 109.
    EXPECT_EQ(width.value(), 209);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::gui::Slider>()->Value(), 0.5f * overshoot_);
    EXPECT_EQ(label->GetComponent<engine::gui::Text>()->Content(), "109");
    EXPECT_FLOAT_EQ(object->GetComponent<engine::gui::AudioSource>()->Volume(), 0.5f * overshoot_);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::gui::Image>()->GetColor().a, 0.5f) << "alpha clamps";
    EXPECT_FLOAT_EQ(object->GetTransform().LocalEulerAngles().z, 90) << "rotation clamps";
}

// The tween sits on the parent and the image on its child, so the test also covers the search for
// a graphic below the tween's own object.
TEST_F(PropertyTweensTest, AlphaTweenSwitchesItsGraphicOffAtZeroAndKeepsItsColour) {
    SceneObject* object = SceneObject::Create("fade");
    SceneObject* child = SceneObject::Create("icon", object);
    auto* image = child->AddComponent<engine::gui::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& tween = Make<TweenAlpha>(object);
    // With the overshooting ease, progress 0.75 would already be past the end and alpha would stay
    // at 0. Linear gives 1 - 0.75 = 0.25, which is what brings the image back on.
    tween.easeType = EaseType::linear;
    tween.from = 1;
    tween.to = 0;

    tween.Sample(1, true);
    EXPECT_FALSE(image->Enabled()) << "the first graphic among the children is faded";
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0}));
    tween.Sample(0.75f, false);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
}

// A value above 1 shows its fractional part with or without the carry, so 2.5 shows 0.5 both
// times. The flag decides what a value of exactly 1 shows.
TEST_F(PropertyTweensTest, SliderTweenCarriesWholeTurns) {
    struct Case {
        bool needCarry;
        float value;
        float shown;
    };
    const Case cases[] = {
        {true, 1.0f, 0.0f},   // with the carry exactly 1 shows an empty bar
        {true, 2.5f, 0.5f},
        {false, 1.0f, 1.0f},  // without it exactly 1 is a full bar
        {false, 2.5f, 0.5f},
        {false, 0.75f, 0.75f},
    };
    SceneObject* object = SceneObject::Create("bar");
    auto* slider = object->AddComponent<engine::gui::Slider>();
    auto& tween = Make<TweenSlider>(object);
    for (const Case& c : cases) {
        tween.NeedCarry = c.needCarry;
        // ValueUpdate is called directly so that the ease cannot alter the values of the table.
        tween.ValueUpdate(c.value, false);
        EXPECT_FLOAT_EQ(slider->Value(), c.shown) << "carry " << c.needCarry << ", value " << c.value;
    }
    // Half of the way from 0 to 3 is 1.5. The bar itself can show no more than the fraction, so
    // value() has to come from the tween and not from the slider.
    tween.easeType = EaseType::linear;
    tween.from = 0;
    tween.to = 3;
    tween.Sample(0.5f, false);
    EXPECT_FLOAT_EQ(tween.value(), 1.5f) << "the tween keeps the value before the carry";
}

TEST_F(PropertyTweensTest, TextTweenRoundsHalvesToEvenAtItsDigits) {
    struct Case {
        int digits;
        float value;
        const char* shown;
    };
    // The halves at two digits are 0.125 and 0.375, which a float holds exactly, so they are true
    // ties: 0.12 and 0.38 both end in an even digit. The other rows pin the format: a negative
    // value that rounds to zero keeps its sign, a large one gets no exponent, and the digits are
    // an upper limit, so 0.5 at three digits gets no trailing zeros.
    const Case cases[] = {
        {0, 2.5f, "2"}, {0, 3.5f, "4"}, {0, -0.4f, "-0"}, {2, 0.125f, "0.12"},
        {2, 0.375f, "0.38"}, {1, 1234567.0f, "1234567"}, {3, 0.5f, "0.5"},
    };
    SceneObject* object = SceneObject::Create("count");
    auto* label = object->AddComponent<engine::gui::Text>();
    auto& tween = Make<TweenText>(object);
    for (const Case& c : cases) {
        tween.digits = c.digits;
        tween.ValueUpdate(c.value, false);
        EXPECT_EQ(label->Content(), c.shown) << c.value << " at " << c.digits << " digits";
    }
}

// The object has none of the components that these tweens write. Alpha, colour and height have no
// expectation of their own: they just have to get through Sample. The volume tween also switches
// itself off and reads as 0.
TEST_F(PropertyTweensTest, TweensWithoutTheirTargetLogAndWriteNothing) {
    testing_support::LogCapture log;
    SceneObject* object = SceneObject::Create("bare");
    Make<TweenSlider>(object).Sample(1, true);
    Make<TweenText>(object).Sample(1, true);
    auto& volume = Make<TweenVolume>(object);
    volume.Sample(1, true);
    Make<TweenAlpha>(object).Sample(1, true);
    Make<TweenColor>(object).Sample(1, true);
    Make<TweenHeight>(object).Sample(1, true);

    EXPECT_EQ(log.Count("Slider null"), 1);
    EXPECT_EQ(log.Count("Text null"), 1);
    EXPECT_TRUE(log.Contains("TweenVolume needs an audio source"));
    EXPECT_FALSE(volume.Enabled());
    EXPECT_FLOAT_EQ(volume.value(), 0);
}

TEST_F(PropertyTweensTest, VolumeTweenSilencesItsSourceBelowAHundredth) {
    SceneObject* object = SceneObject::Create("music");
    auto* source = object->AddComponent<engine::gui::AudioSource>();
    // The volume is still written as 0.005 although the source is switched off, so the two effects
    // are checked apart. A later sample at 0.5 must switch the source on again.
    TweenVolume* tween = TweenVolume::Begin(*object, 0, 0.005f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.005f);
    EXPECT_FALSE(source->Enabled());
    tween->to = 0.5f;
    tween->Sample(1, false);
    EXPECT_TRUE(source->Enabled());
}

TEST_F(PropertyTweensTest, PositionTweenWritesTheSpaceItWasGiven) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 20, 0});
    SceneObject* plain = SceneObject::Create("plain", parent);
    engine::gui::LayoutRect& rect = MakeRect("rect", nullptr);

    TweenPosition* local = TweenPosition::Begin(*plain, 0, {1, 2, 3});
    EXPECT_TRUE(local->notMivo);
    EXPECT_EQ(plain->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));

    // The second Begin picks up the tween already on the object. Its start is the local position
    // {1, 2, 3}; read in world space it would be {11, 22, 3}, because the parent stands at {10,
    // 20, 0}.
    TweenPosition* world = TweenPosition::Begin(*plain, 1, {0, 0, 0}, true);
    EXPECT_EQ(world->from, (Vec3{1, 2, 3})) << "read in the space the tween had before";
    world->Sample(1, true);
    EXPECT_EQ(plain->GetTransform().Position(), (Vec3{0, 0, 0}));

    // On an object with a layout rectangle the tween writes the anchored position, which has two
    // components, so the 50 is dropped.
    TweenPosition* anchored = TweenPosition::Begin(rect.Owner(), 0, {30, 40, 50});
    EXPECT_FALSE(anchored->notMivo);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{30, 40}));
    EXPECT_EQ(anchored->value(), (Vec3{30, 40, 0})) << "the third component reads as 0";
}

// The width of 100.7 is a fraction on purpose: it must survive the height tween untouched, and it
// shows that the width tween truncates its start where rounding would give 101.
TEST_F(PropertyTweensTest, SizeTweensRoundTheirSideAndKeepTheOther) {
    engine::gui::LayoutRect& rect = MakeRect("panel", nullptr, {100.7f, 50});
    TweenHeight* height = TweenHeight::Begin(rect, 1, 51);
    EXPECT_EQ(height->from, 50);
    height->Sample(0.5f, false);
    EXPECT_EQ(rect.Size(), (engine::Vec2{100.7f, 50})) << "50.5 rounds to the even 50";
    // Progress 0.75 gives 50.75, which is no tie and rounds up to 51.
    height->Sample(0.75f, false);
    EXPECT_FLOAT_EQ(rect.Size().y, 51);

    TweenWidth* width = TweenWidth::Begin(rect, 0, 120);
    EXPECT_EQ(width->from, 100) << "the current width is truncated";
    EXPECT_EQ(rect.Size(), (engine::Vec2{120, 51}));
}

TEST_F(PropertyTweensTest, ColourTweenWritesGraphicMaterialAndLight) {
    SceneObject* object = SceneObject::Create("lamp");
    auto* image = object->AddComponent<engine::gui::Image>();
    auto* renderer = object->AddComponent<engine::gui::MeshRenderer>();
    // The test keeps its own pointer to the material, so it can still look at the original after
    // the renderer has changed to a copy.
    auto shared = std::make_shared<engine::gui::Material>(nullptr);
    renderer->SetSharedMaterial(shared);
    auto* light = object->AddComponent<engine::gui::Light>();

    // Blue is 1/128, which is above zero and exact in a float: the colours can be compared for
    // equality, and the light goes off although the colour is not quite black.
    TweenColor* tween = TweenColor::Begin(*object, 0, Color{0, 0, 0.0078125f, 1});
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 0.0078125f, 1}));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(TweenColor::kMaterialColor), (Color{0, 0, 0.0078125f, 1}));
    EXPECT_FALSE(shared->HasProperty(TweenColor::kMaterialColor)) << "the renderer's own copy changes";
    EXPECT_FALSE(light->Enabled()) << "too dark to shine";
    tween->to = Color::White();
    tween->Sample(1, true);
    EXPECT_TRUE(light->Enabled());
    EXPECT_EQ(light->GetColor(), Color::White());
}

TEST_F(PropertyTweensTest, CanvasGroupAlphaTweenAddsAGroupWhenThereIsNone) {
    SceneObject* object = SceneObject::Create("screen");
    TweenCanvasGroupAlpha::Begin(*object, 0, 0.25f);
    ASSERT_NE(object->GetComponent<engine::gui::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::gui::CanvasGroup>()->Alpha(), 0.25f);
}

// The target of 90 degrees is a world angle, so under a parent turned by 30 the local angle must
// be 90 - 30 = 60. Written as a local angle it would leave the child at 120 in the world.
TEST_F(PropertyTweensTest, RotationTweenInWorldSpaceCountsItsParentsTurn) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
    SceneObject* child = SceneObject::Create("child", parent);
    TweenRotation::Begin(*child, 0, {0, 0, 90}, true);
    EXPECT_EQ(child->GetTransform().LocalEulerAngles(), (Vec3{0, 0, 60}));
}

TEST_F(PropertyTweensTest, TransformTweenMovesToItsTargetAndCanParentItself) {
    SceneObject* mover = SceneObject::Create("mover");
    mover->GetTransform().SetLocalPosition({0, 0, 0});
    SceneObject* target = SceneObject::Create("target");
    target->GetTransform().SetLocalPosition({10, 0, 0});
    target->GetTransform().SetLocalEulerAngles({0, 0, 90});
    target->GetTransform().SetLocalScale({2, 2, 2});

    // Halfway, position, angle and scale are blended together: 0 to 10 gives 5, 0 to 90 gives 45
    // and 1 to 2 gives 1.5. The mover must still have no parent, since this sample is not marked
    // as finished.
    TweenTransform* tween = TweenTransform::Begin(*mover, 1, target);
    tween->parentWhenFinished = true;
    tween->Sample(0.5f, false);
    EXPECT_EQ(mover->GetTransform().Position(), (Vec3{5, 0, 0}));
    EXPECT_NEAR(mover->GetTransform().LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(mover->GetTransform().LocalScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(mover->Parent(), nullptr);

    // The finishing sample hangs the mover under the target. Its world position must remain at 10,
    // so the change of parent may not shift it by the target's own offset.
    tween->Sample(1, true);
    EXPECT_EQ(mover->Parent(), target);
    EXPECT_NEAR(mover->GetTransform().Position().x, 10, 1e-4);
}

}  // namespace
