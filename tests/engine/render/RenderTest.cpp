/*
 * Gives the render tests their common ground: an engine with a small screen, helpers that build
 * canvases and rectangles in pixels, and a comparison with stored pictures. A test makes its
 * objects with MakeCanvas and MakeRect, calls Render to step the engine and draw, then reads
 * single pixels through At or hands the frame to MatchesGolden. The screen size, the shaders and
 * the image assets are registered in the constructor, after the engine exists and before a test
 * body makes its first canvas.
 */
#include "RenderTest.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/io/LocalFile.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/res/BuiltinResources.h"
#include "engine/render/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiShaders.h"
#include "support/FakeClockOptions.h"

namespace render_test {

namespace {

// The path comes from __FILE__, fixed at compile time, so the pictures are read from and written
// to the source tree.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

}  // namespace

RenderTest::RenderTest() : engine_(testing_support::FakeClockOptions()) {
    engine::gui::Screen::SetSize(kWidth, kHeight);
    engine::render::UiShaders::Register();
    engine::render::ImageAssets::Register();
}

std::shared_ptr<engine::gui::Sprite> RenderTest::Art(const std::string& path) {
    using engine::res::BuiltinResources;
    // A path without '#' is a sprite file of its own. "UI/Icons#Star" is cut in two: the atlas
    // "Sprites/UI/Icons" is loaded and asked for "Star".
    std::size_t hash = path.find('#');
    if (hash == std::string::npos) return BuiltinResources::Load<engine::render::SpriteAsset>("Sprites/" + path)->GetSprite();
    auto atlas = BuiltinResources::Load<engine::render::SpriteAtlas>("Sprites/" + path.substr(0, hash));
    return atlas->GetSprite(path.substr(hash + 1));
}

engine::gui::Canvas& RenderTest::MakeCanvas(const std::string& name, int sortingOrder) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* canvas = object->AddComponent<engine::gui::Canvas>();
    engine::gui::CanvasScaling scaling;
    scaling.mode = engine::gui::CanvasScaling::Mode::ConstantPixelSize;
    canvas->SetScaling(scaling);
    canvas->SetSortingOrder(sortingOrder);
    return *canvas;
}

engine::gui::LayoutRect& RenderTest::MakeRect(const std::string& name, engine::SceneObject* parent,
                                              engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::gui::LayoutRect>();
    // With both anchors on the same point the parent's size adds nothing, so the size delta is the
    // size itself.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

engine::render::FrameBuffer RenderTest::Render() {
    runner_.Frames(1);
    engine::render::FrameBuffer frame(kWidth, kHeight);
    engine::render::SceneRenderer::Render(frame);
    return frame;
}

testing::AssertionResult MatchesGolden(const engine::render::FrameBuffer& frame, const std::string& name,
                                       int tolerance) {
    const std::filesystem::path golden = GoldenDir() / (name + ".png");
    // The variable counts as set even when its value is empty. Nothing is compared in this mode,
    // so such a run always succeeds unless writing throws.
    if (std::getenv("FK_UPDATE_GOLDEN")) {
        engine::render::Png::WriteFile(frame, golden);
        return testing::AssertionSuccess() << "wrote " << golden;
    }
    // Writes a file each time it is called, so it is called on failing paths only.
    auto saveActual = [&] {
        std::filesystem::path actual = std::filesystem::path(testing::TempDir()) / (name + ".actual.png");
        engine::render::Png::WriteFile(frame, actual);
        return actual.string();
    };
    if (!std::filesystem::exists(golden))
        return testing::AssertionFailure() << golden << " is missing (run with FK_UPDATE_GOLDEN=1); frame saved as "
                                           << saveActual();
    engine::render::PngImage expected =
        engine::render::Png::Decode(engine::io::LocalFile::Read(golden), golden.string());
    // Must come before the pixel loop, which indexes the golden pixels with the frame's width and
    // height.
    if (expected.width != frame.Width() || expected.height != frame.Height())
        return testing::AssertionFailure() << golden << " is " << expected.width << " x " << expected.height
                                           << ", the frame " << frame.Width() << " x " << frame.Height();
    int worst = 0;
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            engine::gui::Color32 a = frame.Pixel(x, y);
            engine::gui::Color32 e = expected.pixels[static_cast<std::size_t>(y) * frame.Width() + x];
            // The channel furthest off decides for the pixel: with a tolerance of 8, a difference
            // of 8 passes and one of 9 counts.
            int d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), std::abs(a.a - e.a)});
            if (d <= tolerance) continue;
            if (differing++ == 0) first << " first at (" << x << ", " << y << ")";
            worst = std::max(worst, d);
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ from " << golden << " by up to " << worst
                                       << first.str() << "; frame saved as " << saveActual();
}

// Frames store the top row first: in a frame 120 high, yFromBottom 0 is row 119.
engine::gui::Color32 At(const engine::render::FrameBuffer& frame, int x, int yFromBottom) {
    return frame.Pixel(x, frame.Height() - 1 - yFromBottom);
}

}  // namespace render_test
