#include <gtest/gtest.h>

#include "UiTest.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/RectClipMask.h"
#include "ui/mask/DebugRectClipMask.h"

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
    EXPECT_FLOAT_EQ(shown.x, -20);
    EXPECT_FLOAT_EQ(shown.y, -45);
    EXPECT_FLOAT_EQ(shown.width, 100);
    EXPECT_FLOAT_EQ(shown.height, 50);
    EXPECT_NE(debug->Mask.Get(), nullptr);
}

}  // namespace
