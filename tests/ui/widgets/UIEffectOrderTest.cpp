/*
 * Checks how UIEffectOrder moves the renderers below it to just above the canvas they sit in. Each
 * placed order is the order of the canvas above plus addSortingOrder plus the renderer's own
 * recorded order, and the layer is taken from that canvas. The fixture builds canvas, effect and
 * two renderers; the tests add the component last, then run frames and read the orders back.
 */
#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/ParticleRenderer.h"
#include "support/LogCapture.h"
#include "ui/widgets/UIEffectOrder.h"

using engine::SceneObject;
using engine::gui::Canvas;
using engine::gui::Renderer;

namespace {

// A canvas of order 30 on layer "UI" holding an effect whose renderers were made at orders 2 and 0,
// one of them on a child that is switched off.
class UIEffectOrderTest : public ui_test::UiTest {
protected:
    // The member initialisers have already built the tree here, in declaration order, as each
    // object needs its parent. The smoke renderer is attached before its object is switched off
    // and keeps order 0.
    UIEffectOrderTest() {
        canvas_->SetSortingLayer("UI");
        canvas_->SetSortingOrder(30);
        spark_->SetSortingOrder(2);
        hidden_->SetActive(false);
    }

    UIEffectOrder& AddOrder() { return *effect_->AddComponent<UIEffectOrder>(); }

    Canvas* canvas_ = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject* effect_ = SceneObject::Create("Effect", &canvas_->Owner());
    Renderer* spark_ = SceneObject::Create("Spark", effect_)->AddComponent<engine::gui::MeshRenderer>();
    SceneObject* hidden_ = SceneObject::Create("Smoke", effect_);
    Renderer* smoke_ = hidden_->AddComponent<engine::gui::ParticleRenderer>();
};

TEST_F(UIEffectOrderTest, RenderersDrawAboveTheCanvasOnceAndAgainWhenReenabled) {
    UIEffectOrder& order = AddOrder();
    runner_.Frames(1);
    EXPECT_EQ(spark_->SortingOrder(), 33) << "30 + 1 + 2";
    EXPECT_EQ(smoke_->SortingOrder(), 31) << "switched-off parts are placed too";
    EXPECT_EQ(spark_->SortingLayer(), "UI");
    EXPECT_EQ(smoke_->SortingLayer(), "UI");
    EXPECT_FALSE(order.Enabled());

    // By default the component switches itself off after placing once, so this change has no
    // effect until it is enabled again.
    canvas_->SetSortingOrder(50);
    runner_.Frames(1);
    EXPECT_EQ(spark_->SortingOrder(), 33) << "disabled: it no longer follows";
    order.SetEnabled(true);
    runner_.Frames(1);
    // 50 + 1 + 2 = 53; adding to the order placed earlier would give 50 + 1 + 33 = 84.
    EXPECT_EQ(spark_->SortingOrder(), 53) << "from the recorded order, not the placed one";
    EXPECT_FALSE(order.Enabled());
}

TEST_F(UIEffectOrderTest, KeepsFollowingWithoutOnceAndPlacesItsOwnCanvas) {
    // A canvas on the effect itself is placed like a renderer, so it gets its order before the
    // component is added.
    auto* own = effect_->AddComponent<Canvas>();
    own->SetSortingOrder(4);
    UIEffectOrder& order = AddOrder();
    order.once = false;
    order.addSortingOrder = 10;
    runner_.Frames(1);
    EXPECT_EQ(own->SortingOrder(), 44) << "30 + 10 + 4: its own canvas is not the one searched for";
    EXPECT_EQ(spark_->SortingOrder(), 42);
    canvas_->SetSortingOrder(0);
    runner_.Frames(1);
    EXPECT_EQ(own->SortingOrder(), 14);
    EXPECT_EQ(spark_->SortingOrder(), 12);
    EXPECT_TRUE(order.Enabled());
}

TEST_F(UIEffectOrderTest, WithoutCanvasAboveItLogsAnErrorAndChangesNothing) {
    // Detached from the fixture's canvas, the effect has just its own one, which does not count as
    // a canvas above it.
    effect_->SetParent(nullptr);
    effect_->AddComponent<Canvas>()->SetSortingOrder(7);
    UIEffectOrder& order = AddOrder();
    testing_support::LogCapture log;
    runner_.Frames(2);
    EXPECT_EQ(log.Count("canvas not found in parent"), 2);
    EXPECT_EQ(spark_->SortingOrder(), 2);
    EXPECT_EQ(effect_->GetComponent<Canvas>()->SortingOrder(), 7);
    EXPECT_TRUE(order.Enabled()) << "it tries again next frame";
}

TEST_F(UIEffectOrderTest, ARendererDestroyedSinceCreationIsSkipped) {
    AddOrder();
    // The component already exists when the spark goes, and the smoke must still get 30 + 1 + 0.
    // Do not use spark_ after this.
    spark_->Owner().Destroy();
    runner_.Frames(2);
    EXPECT_EQ(smoke_->SortingOrder(), 31);
}

}  // namespace
