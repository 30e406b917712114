/*
 * Builds small scenes of canvases, cameras, texts, meshes and sprites, draws them through the
 * whole renderer and looks at chosen pixels. Nearly all tests follow one path: make objects, call
 * Render, which steps the engine and returns a new frame, then change one setting and render again
 * to see what it alone does. Pixels are read with At, counted from the bottom-left corner. Fills
 * in plain red and blue overlap on purpose, so the colour at a point tells which was drawn last.
 * Unless a test says otherwise, one canvas unit or world unit is one pixel.
 */
#include "RenderTest.h"

#include <stdexcept>
#include <string>

#include "engine/gui/Camera.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Material.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Shader.h"
#include "engine/gui/SpriteRenderer.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/SortingLayers.h"
#include "engine/gui/Text.h"
#include "engine/render/Fonts.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SceneRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec2;
using engine::gui::Color;
using engine::gui::Color32;
using engine::gui::Image;
using render_test::At;
using render_test::RenderTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color32 kBlack{0, 0, 0, 255};

class SceneRendererTest : public RenderTest {
protected:
    // By default the fill covers the whole screen, so of two such fills only the one drawn later
    // can be seen.
    Image& Fill(engine::SceneObject* parent, Color color, Vec2 position = {0, 0}, Vec2 size = {kWidth, kHeight}) {
        auto* image = MakeRect("Fill", parent, position, size).Owner().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    // The limits leave room for rounding, while black and white count as neither red nor blue.
    static bool IsRed(Color32 p) { return p.r > 200 && p.b < 50; }
    static bool IsBlue(Color32 p) { return p.b > 200 && p.r < 50; }
};

TEST_F(SceneRendererTest, CanvasesDrawBySortingLayerThenOrderThenHierarchy) {
    // The order of this list is the order of drawing, so "Top" at order 0 covers "Default" at
    // order 100.
    engine::gui::SortingLayers::Define({"Default", "Top"});
    struct Case {
        std::string redLayer;
        int redOrder;
        std::string blueLayer;
        int blueOrder;
        bool redOnTop;
    };
    const Case cases[] = {
        {"Default", 5, "Default", 1, true},
        {"Default", 1, "Default", 5, false},
        {"Default", 0, "Default", 0, false},  // same sorting: the later root draws last
        {"Top", 0, "Default", 100, true},
        {"Unknown", 3, "Default", 2, true},  // an undefined layer sorts as Default
    };
    for (const Case& c : cases) {
        auto& red = MakeCanvas("Red", c.redOrder);
        red.SetSortingLayer(c.redLayer);
        Fill(&red.Owner(), kRed);
        auto& blue = MakeCanvas("Blue", c.blueOrder);
        blue.SetSortingLayer(c.blueLayer);
        Fill(&blue.Owner(), kBlue);
        engine::render::FrameBuffer frame = Render();
        EXPECT_EQ(IsRed(At(frame, 10, 10)), c.redOnTop) << c.redLayer << c.redOrder << " " << c.blueLayer << c.blueOrder;
        // Both canvases fill the screen, so left alive they would mix into the next case.
        red.Owner().Destroy();
        blue.Owner().Destroy();
        runner_.Frames(1);
    }
}

TEST_F(SceneRendererTest, NestedCanvasesDrawWithTheirOuterCanvasUnlessTheyOverrideSorting) {
    auto& outer = MakeCanvas("Outer", 0);
    auto& middle = MakeCanvas("Middle", 5);
    Fill(&middle.Owner(), kBlue);
    auto& nested = MakeRect("Nested", &outer.Owner(), {0, 0}, {kWidth, kHeight});
    auto* inner = nested.Owner().AddComponent<engine::gui::Canvas>();
    // An order of 10 beats the 5 of the middle canvas, but it has no effect until sorting is
    // overridden. Until then the red fill is drawn with the outer canvas, at 0, and the blue one
    // covers it.
    inner->SetSortingOrder(10);
    Fill(&nested.Owner(), kRed);
    EXPECT_TRUE(IsBlue(At(Render(), 10, 10)));
    inner->SetOverrideSorting(true);
    EXPECT_TRUE(IsRed(At(Render(), 10, 10)));
}

TEST_F(SceneRendererTest, OverlayCanvasesDrawOverCanvasesSeenThroughACamera) {
    auto* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::gui::Camera>();
    // The orthographic size is half the height of the view: 60 units up and 60 down over 120
    // pixels make one unit per pixel.
    camera->SetOrthographicSize(kHeight / 2.0f);
    // Its order of 100 is far above the overlay's 0, to show that the kind of canvas is decided
    // before the order.
    auto& seen = MakeCanvas("Seen", 100);
    seen.SetMode(engine::gui::CanvasMode::CameraSpace);
    seen.SetWorldCamera(camera);
    Fill(&seen.Owner(), kBlue, {0, 0}, {kWidth / 2.0f, kHeight});
    auto& overlay = MakeCanvas("Overlay", 0);
    Fill(&overlay.Owner(), kRed, {0, 0}, {kWidth, kHeight / 2.0f});
    engine::render::FrameBuffer frame = Render();
    // Blue fills the left half and red the bottom half. They meet at (10, 10), where the overlay's
    // red must win; (10, 110) has only blue, and (150, 110) has neither.
    EXPECT_TRUE(IsRed(At(frame, 10, 10)));
    EXPECT_TRUE(IsBlue(At(frame, 10, kHeight - 10)));
    EXPECT_EQ(At(frame, kWidth - 10, kHeight - 10), kBlack);

    // A canvas shown through a camera disappears when that camera is switched off.
    camera->SetEnabled(false);
    EXPECT_EQ(At(Render(), 10, kHeight - 10), kBlack);
}

TEST_F(SceneRendererTest, HiddenObjectsComponentsAndCanvasesDrawNothing) {
    auto& canvas = MakeCanvas("Canvas");
    // Each red square has its own 20 pixels of the bottom row, so a failure at some x tells which
    // way of hiding broke: an inactive object, a disabled image, a disabled canvas, a world canvas
    // with no camera, or no canvas at all.
    Image& inactive = Fill(&canvas.Owner(), kRed, {0, 0}, {20, 20});
    inactive.Owner().SetActive(false);
    Fill(&canvas.Owner(), kRed, {20, 0}, {20, 20}).SetEnabled(false);
    auto& disabled = MakeCanvas("Disabled");
    Fill(&disabled.Owner(), kRed, {40, 0}, {20, 20});
    disabled.SetEnabled(false);
    auto& world = MakeCanvas("World");
    world.SetMode(engine::gui::CanvasMode::WorldSpace);
    Fill(&world.Owner(), kRed, {60, 0}, {20, 20});
    Fill(engine::SceneObject::Create("NoCanvas"), kRed, {80, 0}, {20, 20});
    engine::render::FrameBuffer frame = Render();
    for (Color32 p : frame.Pixels()) ASSERT_EQ(p, kBlack);
}

TEST_F(SceneRendererTest, CanvasGroupsMultiplyAlphaUnlessOneIgnoresItsParents) {
    auto& canvas = MakeCanvas("Canvas");
    auto& outer = MakeRect("Outer", &canvas.Owner(), {0, 0}, {kWidth, kHeight});
    outer.Owner().AddComponent<engine::gui::CanvasGroup>()->SetAlpha(0.5f);
    auto& inner = MakeRect("Inner", &outer.Owner(), {0, 0}, {kWidth, kHeight});
    auto* group = inner.Owner().AddComponent<engine::gui::CanvasGroup>();
    group->SetAlpha(0.5f);
    Fill(&inner.Owner(), kRed);
    // Both groups count: 0.5 * 0.5 * 255 = 64. When the inner one ignores its parents, its own 0.5
    // is left, which gives 128.
    EXPECT_NEAR(At(Render(), 5, 5).r, 64, 1);
    group->SetIgnoreParentGroups(true);
    EXPECT_NEAR(At(Render(), 5, 5).r, 128, 1);
    // A disabled group neither fades nor shields its children, so the 128 now comes from the outer
    // group.
    group->SetEnabled(false);
    EXPECT_NEAR(At(Render(), 5, 5).r, 128, 1);
}

TEST_F(SceneRendererTest, ScrollViewsClipTheSubtreeOfTheirViewport) {
    auto& canvas = MakeCanvas("Canvas");
    auto& outerView = MakeRect("Outer", &canvas.Owner(), {10, 10}, {100, 80});
    auto* outer = outerView.Owner().AddComponent<engine::gui::ScrollView>();
    auto& innerView = MakeRect("Inner", &outerView.Owner(), {50, 0}, {100, 40});
    auto* inner = innerView.Owner().AddComponent<engine::gui::ScrollView>();
    // The inner view starts at (10 + 50, 10 + 0) = (60, 10), so the fill spans from (0, -10) to
    // (160, 110) on the screen. Both views clip it, and what is left is their overlap: x 60 to 110
    // and y 10 to 50, upper ends excluded.
    Fill(&innerView.Owner(), kRed, {-60, -20}, {kWidth, kHeight});
    engine::render::FrameBuffer frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 60, 10)));
    EXPECT_TRUE(IsRed(At(frame, 109, 49)));
    EXPECT_EQ(At(frame, 59, 10), kBlack);   // left of the inner view
    EXPECT_EQ(At(frame, 110, 10), kBlack);  // right of the outer view
    EXPECT_EQ(At(frame, 60, 50), kBlack);   // above the inner view

    inner->SetClipsContent(false);
    frame = Render();
    // Only the outer view clips now, so its top-left pixel (10, 89) is red and column 9 stays
    // black.
    EXPECT_TRUE(IsRed(At(frame, 10, 89)));
    EXPECT_EQ(At(frame, 9, 10), kBlack);
    outer->SetClipsContent(false);
    EXPECT_TRUE(IsRed(At(Render(), 0, 0)));
}

// A graphic whose mesh cannot be built.
class Broken : public engine::gui::Graphic {
protected:
    // Throws on each build, so no mesh ever exists for this graphic.
    void PopulateMesh(engine::gui::MeshBuilder&) override { throw std::runtime_error("no mesh"); }
};

TEST_F(SceneRendererTest, AGraphicThatThrowsIsLoggedAndTheOthersStillDraw) {
    auto& canvas = MakeCanvas("Canvas");
    MakeRect("Broken", &canvas.Owner(), {0, 0}, {20, 20}).Owner().AddComponent<Broken>();
    Fill(&canvas.Owner(), kBlue, {20, 0}, {20, 20});
    testing_support::LogCapture log;
    engine::render::FrameBuffer frame(kWidth, kHeight);
    // The renderer is called directly, without the engine step that Render() makes first, so the
    // error has to arise and be caught while drawing.
    engine::render::SceneRenderer::Render(frame);
    EXPECT_TRUE(log.Contains("Error while drawing \"Broken\": no mesh"));
    EXPECT_TRUE(IsBlue(At(frame, 25, 5)));
}

TEST_F(SceneRendererTest, ATurnedTextIsDrawnTurned) {
    auto& canvas = MakeCanvas("Canvas");
    auto& rect = MakeRect("Label", &canvas.Owner(), {60, 40}, {80, 20});
    // Moving the pivot to the centre and placing it at (100, 60) leaves the 80 x 20 box where it
    // was, from (60, 50) to (140, 70). The later turn then goes about the middle of the text.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({100, 60});
    auto* text = rect.Owner().AddComponent<engine::gui::Text>();
    text->SetContent("HHHHHH");
    text->SetFontSize(16);
    text->SetAlignment(engine::gui::TextAlignment::MiddleCenter);
    // Counts the pixels brighter than 100 in a box whose upper ends are excluded.
    auto lit = [](const engine::render::FrameBuffer& frame, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += At(frame, x, y).r > 100;
        return count;
    };
    engine::render::FrameBuffer upright = Render();
    EXPECT_GT(lit(upright, 60, 52, 140, 68), 50);
    // Turned by 90 degrees about (100, 60), the box covers x 90 to 110 and y 20 to 100, so the old
    // left end, x 60 to 90, must be empty.
    rect.Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});
    engine::render::FrameBuffer turned = Render();
    EXPECT_EQ(lit(turned, 60, 52, 90, 68), 0);       // where the left of the upright text was
    EXPECT_GT(lit(turned, 92, 20, 108, 100), 50);    // a column through the centre
}

TEST_F(SceneRendererTest, ATextKeepsToItsBoxWhenItFitsOrTruncatesAndRunsOnOtherwise) {
    auto& canvas = MakeCanvas("Canvas");
    // The box reaches from y 60 to y 100, which is why the helper below takes rows under 60 as
    // outside it.
    auto& rect = MakeRect("Label", &canvas.Owner(), {20, 60}, {120, 40});
    auto* text = rect.Owner().AddComponent<engine::gui::Text>();
    text->SetContent("Serve every customer before the time runs out");
    text->SetFontSize(20);
    // Rows lit below the box and at all.
    auto ink = [](const engine::render::FrameBuffer& frame) {
        // Counts rows, not pixels: first the lit ones below the box, second the lit ones anywhere.
        std::pair<int, int> rows{0, 0};
        for (int y = 0; y < kHeight; ++y) {
            bool lit = false;
            for (int x = 0; x < kWidth; ++x) lit = lit || At(frame, x, y).r > 100;
            rows.first += lit && y < 60;
            rows.second += lit;
        }
        return rows;
    };
    const auto runsOn = ink(Render());
    EXPECT_GT(runsOn.first, 0) << "by default the wrapped lines run on below the box";

    text->SetVerticalOverflow(engine::gui::VerticalOverflow::Truncate);
    const auto truncated = ink(Render());
    EXPECT_EQ(truncated.first, 0) << "only the lines that fit whole";
    EXPECT_GT(truncated.second, 0);

    // Truncation is taken back first, so that only the smaller size can keep the text inside the
    // box.
    text->SetVerticalOverflow(engine::gui::VerticalOverflow::Overflow);
    // Best fit may pick a size between 6 and 30. More rows must be lit than with truncation, which
    // left out the lines that did not fit.
    text->SetBestFit(true);
    text->SetBestFitSizes(6, 30);
    const auto fitted = ink(Render());
    EXPECT_EQ(fitted.first, 0) << "shrunk into the box";
    EXPECT_GT(fitted.second, truncated.second) << "with every line";
}

TEST_F(SceneRendererTest, EveryFontNameIsServedByTheBundledFace) {
    auto& canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", &canvas.Owner(), {0, 0}, {kWidth, kHeight}).Owner().AddComponent<engine::gui::Text>();
    text->SetContent("Arial 字体");
    engine::render::FrameBuffer withoutFont = Render();
    auto arial = engine::render::Fonts::Named("Arial.ttf");
    // Asking twice for one name gives the same object, since shared pointers compare by address.
    EXPECT_EQ(arial, engine::render::Fonts::Named("Arial.ttf"));
    EXPECT_EQ(arial->Name(), "Arial.ttf");
    text->SetFont(arial);
    // Frames are compared pixel for pixel: the name given to a font must not alter how the text
    // looks.
    EXPECT_EQ(Render().Pixels(), withoutFont.Pixels());
}

TEST_F(SceneRendererTest, GlyphsOutgrowingTheirBudgetAreRebuiltAndEveryFontHearsOfIt) {
    auto& canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", &canvas.Owner(), {0, 0}, {kWidth, kHeight}).Owner().AddComponent<engine::gui::Text>();
    auto title = engine::render::Fonts::Named("Title.ttf");
    text->SetFont(title);
    text->SetFontSize(200);
    std::string many;  // distinct large glyphs, more than the glyph budget holds
    // Writes each code point as three UTF-8 bytes, the form for U+0800 to U+FFFF, which holds the
    // whole range used here. U+4E00 becomes E4 B8 80: the top 4 bits, the middle 6 and the last 6,
    // each with its marker bits.
    for (char32_t c = 0x4E00; c < 0x4E00 + 320; ++c) {
        many += static_cast<char>(0xE0 | (c >> 12));
        many += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    text->SetContent(many);
    std::vector<std::string> rebuilt;
    // The listener writes to the list by reference, so the list is declared before the token and
    // outlives it.
    auto token = engine::gui::Font::TextureRebuilt().Add([&](const engine::gui::Font& font) { rebuilt.push_back(font.Name()); });
    Render();
    // The frame that goes over the budget must not announce a rebuild, as its text still needs
    // those glyphs. The notice comes with the next frame, and once only.
    EXPECT_TRUE(rebuilt.empty());
    text->SetContent("a");
    Render();
    EXPECT_EQ(rebuilt, std::vector<std::string>{"Title.ttf"});
    Render();
    EXPECT_EQ(rebuilt.size(), 1u) << "within its budget again";
}

TEST_F(SceneRendererTest, AFontFileThatCannotBeOpenedIsLoggedOnceAndTextsAreSkipped) {
    // Set before any text is drawn, so the path is in place when the font is first needed.
    engine_.GetSettings().Set("fontFile", "/no/such/font.ttc");
    auto& canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", &canvas.Owner(), {0, 0}, {kWidth, kHeight}).Owner().AddComponent<engine::gui::Text>();
    text->SetContent("hidden");
    testing_support::LogCapture log;
    // Two frames are drawn, yet the message may be logged once, not once per frame.
    Render();
    engine::render::FrameBuffer frame = Render();
    EXPECT_EQ(log.Count("The font \"/no/such/font.ttc\" cannot be opened: texts are not drawn"), 1);
    for (Color32 p : frame.Pixels()) ASSERT_EQ(p, kBlack);
}

TEST_F(SceneRendererTest, ASpriteWithoutPixelsDrawsALabelledPlaceholderPerName) {
    // A null texture means the sprite has a name and a size but no pixels. Two of the three share
    // a name, to show that the placeholder depends on the name and not on the sprite object.
    auto missing = std::make_shared<engine::gui::Sprite>("Oven", nullptr, engine::gui::Rect{0, 0, 40, 30});
    auto again = std::make_shared<engine::gui::Sprite>("Oven", nullptr, engine::gui::Rect{0, 0, 40, 30});
    auto other = std::make_shared<engine::gui::Sprite>("Fridge", nullptr, engine::gui::Rect{0, 0, 40, 30});
    EXPECT_EQ(engine::render::PlaceholderArt::For(*missing), engine::render::PlaceholderArt::For(*again));
    // Pixel (20, 2) lies below the row where the label is looked for, so the comparison is about
    // the fill colour that each name gets.
    EXPECT_NE(engine::render::PlaceholderArt::For(*missing)->GetPixel(20, 2),
              engine::render::PlaceholderArt::For(*other)->GetPixel(20, 2));

    auto& canvas = MakeCanvas("Canvas");
    Fill(&canvas.Owner(), Color::White(), {10, 10}, {40, 30}).SetSprite(missing);
    engine::render::FrameBuffer frame = Render();
    // Three pixels in from the left edge and halfway up: past the dark frame and before the label,
    // so this is the plain fill.
    Color32 fill = At(frame, 13, 25);
    EXPECT_NE(fill, kBlack);
    EXPECT_LT(At(frame, 10, 10).g, fill.g);  // the frame
    int label = 0;
    // Walks along the middle row and counts pixels more than 80 levels darker than the fill, which
    // are taken for the strokes of the label.
    for (int x = 14; x < 46; ++x) label += At(frame, x, 25).g + 80 < fill.g;
    EXPECT_GT(label, 4);
}

TEST_F(SceneRendererTest, RawImagesShowThePartOfTheirTextureTheirUvRectNames) {
    // Two red texels, then two blue ones.
    auto texture = std::make_shared<engine::gui::Texture>(4, 1, Color32{255, 0, 0, 255});
    texture->FillBlock(2, 0, 2, 1, {0, 0, 255, 255});
    auto& canvas = MakeCanvas("Canvas");
    auto* raw = MakeRect("Raw", &canvas.Owner(), {0, 0}, {40, 20}).Owner().AddComponent<engine::gui::RawImage>();
    raw->SetTexture(texture);
    // The rectangle holds x, y, width and height as parts of the texture, so this is the right
    // half. The pixel read lies in the middle of that half, away from the red texels.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_TRUE(IsBlue(At(Render(), 20, 10)));
    raw->SetUvRect({0, 0, 0.5f, 1});
    EXPECT_TRUE(IsRed(At(Render(), 20, 10)));

    // The image is not told of the change; the next frame must pick it up by itself.
    texture->FillBlock(0, 0, 2, 1, {0, 0, 255, 255});  // a changed texture is drawn as it is now
    EXPECT_TRUE(IsBlue(At(Render(), 20, 10)));
}

// A camera at the origin whose view is the whole screen, one world unit per pixel.
engine::gui::Camera& MakeCamera() {
    auto* object = engine::SceneObject::Create("Camera");
    object->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::gui::Camera>();
    camera->SetOrthographicSize(RenderTest::kHeight / 2.0f);
    return *camera;
}

TEST_F(SceneRendererTest, EachCameraDrawsAllItShowsAfterTheCamerasOfLowerDepth) {
    engine::gui::Camera& near = MakeCamera();
    engine::gui::Camera& far = MakeCamera();
    // The other camera keeps its default depth, which must lie between -1 and 1 for the two checks
    // to differ.
    near.SetDepth(1);
    auto& high = MakeCanvas("High", 100);
    high.SetMode(engine::gui::CanvasMode::CameraSpace);
    high.SetWorldCamera(&far);
    Fill(&high.Owner(), kRed);
    auto& low = MakeCanvas("Low", 0);
    low.SetMode(engine::gui::CanvasMode::CameraSpace);
    low.SetWorldCamera(&near);
    Fill(&low.Owner(), kBlue);
    // The red canvas has order 100 against 0, but its camera draws first, so the order counts only
    // among canvases of one camera.
    EXPECT_TRUE(IsBlue(At(Render(), 10, 10)));
    near.SetDepth(-1);
    EXPECT_TRUE(IsRed(At(Render(), 10, 10)));
}

TEST_F(SceneRendererTest, MeshRenderersDimTheViewAroundAHoleAboveTheCanvasesTheyOutsort) {
    engine::gui::Camera& camera = MakeCamera();
    auto& canvas = MakeCanvas("Canvas", 0);
    canvas.SetMode(engine::gui::CanvasMode::CameraSpace);
    canvas.SetWorldCamera(&camera);
    Fill(&canvas.Owner(), Color::White());

    // Outer corners on the view's edges, the hole from (-20, -10) to (20, 10); a frame of eight
    // triangles between them.
    auto* overlay = engine::SceneObject::Create("Overlay", &camera.Owner());
    // As a child of the camera the mesh keeps its place in the view; one unit along z puts it in
    // front of the camera.
    overlay->GetTransform().SetLocalPosition({0, 0, 1});
    auto mesh = std::make_shared<engine::gui::Mesh>();
    const float w = kWidth / 2.0f, h = kHeight / 2.0f;
    // Corners 0 to 3 are the outer ones and 4 to 7 the inner ones, both going round from the
    // bottom left in the same direction, so outer corner i faces inner corner 4 + i.
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-20, -10, 0}, {-20, 10, 0}, {20, 10, 0}, {20, -10, 0}});
    mesh->SetColors(std::vector<Color>(8, Color{1, 1, 1, 0.5f}));
    std::vector<std::uint32_t> triangles;
    // Each turn adds one side of the frame as two triangles. For i = 0 they are 0, 1, 4 and 1, 5,
    // 4, the left side; for i = 3 the remainder brings next back to 0 and closes the ring.
    for (std::uint32_t i = 0; i < 4; ++i) {
        std::uint32_t next = (i + 1) % 4;
        triangles.insert(triangles.end(), {i, next, 4 + i, next, 4 + next, 4 + i});
    }
    mesh->SetTriangles(triangles);
    overlay->AddComponent<engine::gui::MeshFilter>()->SetMesh(mesh);
    auto* renderer = overlay->AddComponent<engine::gui::MeshRenderer>();
    auto dark = std::make_shared<engine::gui::Material>(engine::gui::Shader::Register("Unlit/Transparent"));
    // The material's colour multiplies the vertex colours: white becomes black, while the alpha of
    // 0.5 stays. Over the white canvas this gives about 128.
    dark->SetColor("_Color", Color::Black());
    renderer->SetSharedMaterial(dark);
    renderer->SetSortingOrder(10);

    engine::render::FrameBuffer frame = Render();
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), (Color32{255, 255, 255, 255}));  // the hole
    EXPECT_NEAR(At(frame, 5, 5).r, 128, 1);
    // The hole ends 10 above the centre, so 15 above is already in the dimmed part.
    EXPECT_NEAR(At(frame, kWidth / 2, kHeight / 2 + 15).r, 128, 1);

    renderer->SetSortingOrder(-1);  // now the canvas covers it
    EXPECT_EQ(At(Render(), 5, 5), (Color32{255, 255, 255, 255}));
}

TEST_F(SceneRendererTest, AnOverlayCameraSeesTheScreenInPixelsAndDrawsAmongTheOverlayCanvasesByOrder) {
    // Orders 0 and 20 leave room for the mesh at 10, which must be drawn between the two canvases.
    Fill(&MakeCanvas("Under", 0).Owner(), kBlue);
    Fill(&MakeCanvas("Over", 20).Owner(), kRed, {0, 0}, {kWidth / 2.0f, kHeight});
    auto* cameraObject = engine::SceneObject::Create("OverlayCamera");
    // Standing at the middle of the screen, (80, 60), the camera sees world x 0 to 160 and y 0 to
    // 120, so world and pixel coordinates agree.
    cameraObject->GetTransform().SetLocalPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
    cameraObject->GetTransform().SetLocalScale({2, 2, 1});  // as under a scaled screen canvas
    auto* camera = cameraObject->AddComponent<engine::gui::Camera>();
    camera->SetOrthographic(false);  // neither its size nor its field of view counts
    camera->SetOverlay(true);
    // The depth of 5 must not shift the point, as it would in a perspective view.
    EXPECT_EQ(engine::gui::WorldToScreenPoint(camera, {120, 50, 5}), (Vec2{120, 50}));

    // A white band over x 20 to 140 and y 30 to 70, in world units.
    auto* quad = engine::SceneObject::Create("Quad");
    auto mesh = std::make_shared<engine::gui::Mesh>();
    mesh->SetVertices({{20, 30, 0}, {20, 70, 0}, {140, 70, 0}, {140, 30, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // No material and no vertex colours are set; such a mesh is expected to come out plain white.
    quad->AddComponent<engine::gui::MeshFilter>()->SetMesh(mesh);
    quad->AddComponent<engine::gui::MeshRenderer>()->SetSortingOrder(10);

    engine::render::FrameBuffer frame = Render();
    // The red canvas covers x 0 to 80 only, so at 120 the band is free of it, while at 40 red lies
    // on top. The last point, 145, is just past the band's right end.
    EXPECT_EQ(At(frame, 120, 50), (Color32{255, 255, 255, 255})) << "over the lower canvas";
    EXPECT_TRUE(IsRed(At(frame, 40, 50))) << "under the higher canvas";
    EXPECT_TRUE(IsBlue(At(frame, 120, 100))) << "outside the band";
    EXPECT_TRUE(IsBlue(At(frame, 145, 50)));
}

TEST_F(SceneRendererTest, SpriteRenderersDrawTheirSpriteAroundItsPivotAtItsPixelsPerUnit) {
    MakeCamera();
    auto texture = std::make_shared<engine::gui::Texture>(4, 2, Color32{255, 0, 0, 255});
    // The pivot {0, 0} is the bottom-left corner, and 0.1 is the number of texture pixels per
    // world unit, so each pixel becomes a square of 10 units.
    auto sprite = std::make_shared<engine::gui::Sprite>("Red", texture, engine::gui::Rect{0, 0, 4, 2},
                                                        engine::Vec2{0, 0}, 0.1f);
    auto* object = engine::SceneObject::Create("Sprite");
    object->GetTransform().SetLocalPosition({-10, -5, 0});
    auto* renderer = object->AddComponent<engine::gui::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor({1, 1, 1, 0.5f});
    engine::render::FrameBuffer frame = Render();
    // 4 x 2 pixels at 0.1 pixels per unit: 40 x 20 units from its bottom-left pivot.
    const int left = kWidth / 2 - 10, bottom = kHeight / 2 - 5;
    // The world origin is at screen (80, 60), so the sprite starts at (70, 55) and fills columns
    // 70 to 109 and rows 55 to 74. Its two opposite corners are checked for red at half alpha, and
    // the pixels just outside for black.
    EXPECT_NEAR(At(frame, left, bottom).r, 128, 1);
    EXPECT_NEAR(At(frame, left + 39, bottom + 19).r, 128, 1);
    EXPECT_EQ(At(frame, left - 1, bottom), kBlack);
    EXPECT_EQ(At(frame, left + 40, bottom), kBlack);
    EXPECT_EQ(At(frame, left, bottom + 20), kBlack);
}

}  // namespace
