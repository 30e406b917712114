#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Sprite.h"
#include "engine/render/FrameBuffer.h"

namespace render_test {

// A fresh engine on a small screen whose canvases keep one unit per pixel, so a test places its
// widgets in frame pixels (y upwards from the bottom-left).
class RenderTest : public testing::Test {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

protected:
    RenderTest();

    engine::gui::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A child with a layout rectangle anchored at its parent's bottom-left corner, placed by its
    // bottom-left corner.
    static engine::gui::LayoutRect& MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                                             engine::Vec2 size);

    // Steps one frame (meshes rebuild, canvases follow the screen) and draws the UI over black.
    engine::render::FrameBuffer Render();

    // A sprite of the placeholder art under assets/Sprites/: "UI/Panel", or "UI/Icons#Star" for a
    // sprite of an atlas.
    static std::shared_ptr<engine::gui::Sprite> Art(const std::string& path);

    engine::Engine engine_;
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
};

// Compares a frame with tests/engine/render/golden/<name>.png, every channel of every pixel within
// the tolerance. With FK_UPDATE_GOLDEN set in the environment it writes the golden picture instead.
// A mismatch saves the frame under the test temporary directory and says where.
testing::AssertionResult MatchesGolden(const engine::render::FrameBuffer& frame, const std::string& name,
                                       int tolerance = 8);

engine::gui::Color32 At(const engine::render::FrameBuffer& frame, int x, int yFromBottom);

}  // namespace render_test
