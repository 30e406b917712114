/*
 * Runs one frame, resizes the screen and runs another, reading pixels back each time to check that
 * the kept frame follows both the scene and the screen size.
 */
#include "RenderTest.h"

#include "engine/gui/Image.h"
#include "engine/gui/Shader.h"
#include "engine/render/ScreenFrame.h"
#include "engine/render/UiShaders.h"

namespace {

using engine::render::ScreenFrame;
using render_test::At;
using render_test::RenderTest;

TEST_F(RenderTest, ScreenFrameDrawsEachFrameAtTheScreenSize) {
    ScreenFrame::Enable();
    // Enabling twice must work like enabling once, so every check below runs after both calls.
    ScreenFrame::Enable();
    EXPECT_NE(engine::gui::Shader::Find(engine::render::UiShaders::kGrey), nullptr);
    auto& canvas = MakeCanvas("Canvas");
    auto* image = MakeRect("Box", &canvas.Owner(), {0, 0}, {10, 10}).Owner().AddComponent<engine::gui::Image>();
    image->SetColor({0, 1, 0, 1});
    runner_.Frames(1);
    EXPECT_EQ(ScreenFrame::Last().Width(), kWidth);
    EXPECT_EQ(At(ScreenFrame::Last(), 5, 5), (engine::gui::Color32{0, 255, 0, 255}));

    engine::gui::Screen::SetSize(40, 30);
    image->SetColor({1, 0, 0, 1});
    runner_.Frames(1);
    EXPECT_EQ(ScreenFrame::Last().Width(), 40);
    EXPECT_EQ(ScreenFrame::Last().Height(), 30);
    EXPECT_EQ(At(ScreenFrame::Last(), 5, 5), (engine::gui::Color32{255, 0, 0, 255}));
    // x 15 lies to the right of the 10-wide box, so the pixel shows the opaque black background.
    EXPECT_EQ(At(ScreenFrame::Last(), 15, 5), (engine::gui::Color32{0, 0, 0, 255}));
}

}  // namespace
