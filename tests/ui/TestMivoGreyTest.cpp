/*
 * Injects pointer clicks and checks that a toggle button switches the image on the same object to
 * grey and back. ClickAt takes a point in GUI coordinates, queues press and release, then runs one
 * frame so that the click is handled before the next check.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Input.h"
#include "engine/gui/Image.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/UiShaders.h"
#include "ui/MivoGrey.h"
#include "ui/TestMivoGrey.h"

namespace {

class TestMivoGreyTest : public ui_test::UiTest {
protected:
    // Runs before the test body, so the shaders are registered before the first frame draws.
    TestMivoGreyTest() { engine::render::UiShaders::Register(); }

    // A click at a point in GUI coordinates (from the top-left).
    void ClickAt(engine::Vec2 gui) {
        // GUI y grows downwards and injected pointer y upwards: with a height of 600, GUI y 10
        // becomes 590.
        const engine::Vec2 screen{gui.x, static_cast<float>(engine::gui::Screen::Height()) - gui.y};
        engine::Input::InjectPointerDown(screen);
        engine::Input::InjectPointerUp(screen);
        runner_.Frames(1);
    }
};

TEST_F(TestMivoGreyTest, ToggleButtonFlipsItsGraphicBetweenGreyAndDefault) {
    auto& rect = MakeRect("Icon", nullptr);
    auto* image = rect.Owner().AddComponent<engine::gui::Image>();
    rect.Owner().AddComponent<TestMivoGrey>();
    runner_.Frames(1);
    ASSERT_EQ(engine::gui::ImmediateGui::Drawn().size(), 1u);
    EXPECT_EQ(engine::gui::ImmediateGui::Drawn().front().text, "Toggle");

    const engine::Vec2 inside = TestMivoGrey::kButtonRect.Center();
    ClickAt(inside);
    EXPECT_TRUE(MivoGrey::IsGrey(*image));
    ClickAt({inside.x, TestMivoGrey::kButtonRect.YMax() + 5});  // below the button
    EXPECT_TRUE(MivoGrey::IsGrey(*image));
    ClickAt(inside);
    EXPECT_FALSE(MivoGrey::IsGrey(*image));
}

}  // namespace
