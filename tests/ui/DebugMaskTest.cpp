/*
 * Checks two components that copy masking state into fields for display: the clip rectangle in
 * canvas space, and the stencil values of the material in use. Each test builds a small tree under
 * a canvas, runs one frame so that the components fill their fields, and reads them back. The
 * stencil test nests two masks, each with its own bit.
 */
#include <gtest/gtest.h>

#include "UiTest.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Material.h"
#include "engine/gui/RectClipMask.h"
#include "ui/mask/DebugRectClipMask.h"
#include "ui/mask/DebugStencilInfo.h"

namespace {

class DebugMaskTest : public ui_test::UiTest {};

TEST_F(DebugMaskTest, DebugRectClipMaskShowsItsMaskRectangleInCanvasSpace) {
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::gui::Canvas>();
    auto* object = engine::SceneObject::Create("Mask", canvas);
    auto* rect = object->AddComponent<engine::gui::LayoutRect>();
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({30, -20});
    object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    object->AddComponent<engine::gui::RectClipMask>();
    auto* debug = object->AddComponent<DebugRectClipMask>();
    runner_.Frames(1);
    const engine::gui::Rect shown = debug->MaskRect;
    // 200 x 100 scaled by 0.5 is 100 x 50 around (30, -20): 30 - 50 = -20 and -20 - 25 = -45.
    EXPECT_FLOAT_EQ(shown.x, -20);
    EXPECT_FLOAT_EQ(shown.y, -45);
    EXPECT_FLOAT_EQ(shown.width, 100);
    EXPECT_FLOAT_EQ(shown.height, 50);
    EXPECT_NE(debug->Mask.Get(), nullptr);
}

TEST_F(DebugMaskTest, DebugStencilInfoShowsTheMaskedMaterialAndTheDepth) {
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::gui::Canvas>();
    auto& outer = MakeRect("Outer", canvas);
    outer.Owner().AddComponent<engine::gui::Image>();
    outer.Owner().AddComponent<engine::gui::Mask>();
    auto& inner = MakeRect("Inner", &outer.Owner());
    inner.Owner().AddComponent<engine::gui::Image>();
    inner.Owner().AddComponent<engine::gui::Mask>();
    auto& leaf = MakeRect("Leaf", &inner.Owner());
    leaf.Owner().AddComponent<engine::gui::Image>();
    auto* shown = leaf.Owner().AddComponent<DebugStencilInfo>();
    auto* bare = MakeRect("Bare", &inner.Owner()).Owner().AddComponent<DebugStencilInfo>();
    // Sits on a mask itself, so its depth counts the outer mask but not its own.
    auto* mask = inner.Owner().AddComponent<DebugStencilInfo>();
    runner_.Frames(1);

    // The two masks above the leaf use the bits 1 and 2, so it compares against 1 | 2 = 3.
    EXPECT_EQ(shown->stencil, 3);
    EXPECT_EQ(shown->comp, engine::gui::CompareFunction::Equal);
    EXPECT_EQ(shown->compF, 3);
    EXPECT_EQ(shown->pass, engine::gui::StencilOp::Keep);
    EXPECT_EQ(shown->r, 3);
    // A write mask of 0 lets the leaf test the stencil without changing it.
    EXPECT_EQ(shown->w, 0);
    EXPECT_EQ(shown->stencil_Calc, 2);
    EXPECT_EQ(shown->matName, shown->mat->Name());
    EXPECT_EQ(bare->mat, nullptr) << "no graphic: only the depth";
    EXPECT_EQ(bare->stencil_Calc, 2);
    // The inner mask's own graphic writes its bit where the outer one's is set.
    EXPECT_EQ(mask->pass, engine::gui::StencilOp::Replace);
    // The reference holds both bits, but the read mask of 1 compares the outer mask's bit alone.
    EXPECT_EQ(mask->stencil, 3);
    EXPECT_EQ(mask->r, 1);
    EXPECT_EQ(mask->stencil_Calc, 1);
}

}  // namespace
