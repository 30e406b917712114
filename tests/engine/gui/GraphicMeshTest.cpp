/*
 * Checks the triangles that graphic components produce and the moments at which they count as out
 * of date. A test puts a graphic on a rectangle, sets its properties, then either reads Mesh(),
 * which brings the geometry up to date on demand, or steps frames and watches the dirty flag.
 * Vertex positions are relative to the rectangle's pivot, here its centre, with y pointing up. The
 * stream of a plain quad runs clockwise from the bottom-left corner, and several checks index into
 * that order.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/gui/HitArea.h"
#include "engine/gui/Image.h"
#include "engine/gui/MeshModifier.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"

using engine::Vec2;
using engine::Vec3;
using engine::gui::Color;
using engine::gui::FillMethod;
using engine::gui::Image;
using engine::gui::ImageType;
using engine::gui::LayoutRect;
using engine::gui::MeshBuilder;
using engine::gui::Sprite;
using engine::gui::Texture;
using engine::gui::UiVertex;

namespace {

using GraphicMeshTest = gui_test::GuiTest;

// Area and centroid of a mesh's triangles, in the unit square of a 100 x 100 rectangle centred on
// the origin.
struct Coverage {
    // The sum of the triangles' areas, where 1 is the whole rectangle. Overlapping triangles count
    // twice, so a fill that draws a part twice fails the area check.
    float area = 0;
    Vec2 centroid;
};

// Reduces a mesh to two numbers that don't depend on how the shape was cut into triangles, so a
// fill may be split differently without breaking the tests.
Coverage CoverageOf(const MeshBuilder& mesh) {
    Coverage c;
    std::vector<UiVertex> stream = mesh.TriangleStream();
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        // Maps positions from -50..50 to 0..1, so the result holds just for a 100 x 100 rectangle
        // with its pivot at the centre.
        auto unit = [&](std::size_t k) { return Vec2{stream[k].position.x / 100 + 0.5f, stream[k].position.y / 100 + 0.5f}; };
        Vec2 a = unit(i), b = unit(i + 1), d = unit(i + 2);
        // Half the cross product of two edges: negative for clockwise with y up. The small
        // tolerance below lets through triangles with no area.
        float signedArea = ((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        EXPECT_LE(signedArea, 1e-6f) << "triangles wind clockwise";
        float area = std::fabs(signedArea);
        c.area += area;
        // A triangle's centroid is the mean of its corners. It is weighted by area here and
        // divided by the total after the loop.
        c.centroid = c.centroid + (a + b + d) * (area / 3);
    }
    // An empty mesh keeps the centroid (0, 0), which the case with a fill amount of zero expects.
    if (c.area > 0) c.centroid = c.centroid * (1 / c.area);
    return c;
}

TEST_F(GraphicMeshTest, ASimpleImageIsOneQuadOfSixStreamVertices) {
    LayoutRect& rect = MakeRect("image", nullptr, {100, 50});
    auto* image = rect.Owner().AddComponent<Image>();
    auto texture = std::make_shared<Texture>(200, 100);
    // Texture coordinates are the part divided by the texture's size: 50 / 200 = 0.25 to 150 / 200
    // = 0.75 across, and 0 to 50 / 100 = 0.5 upwards.
    image->SetSprite(std::make_shared<Sprite>("part", texture, engine::gui::Rect{50, 0, 100, 50}));
    image->SetColor({1, 0, 0, 1});
    std::vector<UiVertex> stream = image->Mesh().TriangleStream();
    ASSERT_EQ(stream.size(), 6u);
    // Two triangles that share the diagonal from bottom-left to top-right, so those two corners
    // occur twice and the other two once.
    const Vec3 expected[] = {{-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, 25, 0}, {50, -25, 0}, {-50, -25, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stream[i].position, expected[i]) << "vertex " << i;
    EXPECT_EQ(stream[0].uv0, (Vec2{0.25f, 0})) << "the sprite's part of its texture";
    EXPECT_EQ(stream[2].uv0, (Vec2{0.75f, 0.5f}));
    EXPECT_EQ(stream[0].color, (engine::gui::Color32{255, 0, 0, 255}));

    // The native size is that of the sprite's 100 x 50 part, not of the 200 x 100 texture.
    image->SetNativeSize();
    EXPECT_EQ(rect.Size(), (Vec2{100, 50}));
}

TEST_F(GraphicMeshTest, FilledImagesCoverTheirFillAmount) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vec2 centroid;  // in the unit square
    };
    // The centroid tells apart fills of equal area. An eighth of a turn clockwise from the bottom
    // covers the triangle (0.5, 0.5), (0.5, 0), (0, 0), whose corners average to (1/3, 0.5/3).
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0.125f, 0.5f}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.875f, 0.5f}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
        {"radial 360 from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
        {"radial 360 from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f, 0.25f,
         {0.25f, 0.75f}},
        {"radial 360 from the bottom, an eighth", FillMethod::Radial360, 0, true, 0.125f, 0.125f,
         {1 / 3.f, 0.5f / 3}},
        {"radial 360 full", FillMethod::Radial360, 0, true, 1, 1, {0.5f, 0.5f}},
        {"radial 180 from the bottom, half", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        {"radial 90 from the bottom-left, half", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {1 / 3.f, 2 / 3.f}},
        {"radial 90 from the bottom-left, counter-clockwise", FillMethod::Radial90, 0, false, 0.5f, 0.5f,
         {2 / 3.f, 1 / 3.f}},
        {"nothing at zero", FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
    };
    LayoutRect& rect = MakeRect("image", nullptr, {100, 100});
    auto* image = rect.Owner().AddComponent<Image>();
    image->SetType(ImageType::Filled);
    // One image serves all cases, so each must set all four fill properties or it would inherit
    // those of the case before.
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Coverage coverage = CoverageOf(image->Mesh());
        EXPECT_NEAR(coverage.area, c.area, 1e-4f) << c.what;
        EXPECT_NEAR(coverage.centroid.x, c.centroid.x, 1e-4f) << c.what;
        EXPECT_NEAR(coverage.centroid.y, c.centroid.y, 1e-4f) << c.what;
    }
    image->SetFillAmount(3);
    EXPECT_EQ(image->FillAmount(), 1) << "clamped";
}

// Moves the top-left corner 10 to the right. It needs a stream of at least two vertices, as the
// index isn't checked.
class ShiftTopLeft : public engine::gui::MeshModifier {
public:
    void ModifyMesh(MeshBuilder& mesh) override {
        std::vector<UiVertex> stream = mesh.TriangleStream();
        stream[1].position.x += 10;
        // Without clearing first, the changed triangles would be added to the original ones
        // instead of replacing them.
        mesh.Clear();
        mesh.AddTriangleStream(stream);
    }
};

TEST_F(GraphicMeshTest, MeshModifiersRewriteTheStreamWhileEnabled) {
    LayoutRect& rect = MakeRect("image", nullptr, {100, 100});
    auto* image = rect.Owner().AddComponent<Image>();
    auto* modifier = rect.Owner().AddComponent<ShiftTopLeft>();
    EXPECT_EQ(image->Mesh().TriangleStream()[1].position, (Vec3{-40, 50, 0}));
    // Six, because the modifier put the mesh back as a stream with one vertex for each triangle
    // corner.
    EXPECT_EQ(image->Mesh().VertexCount(), 6u);
    modifier->SetEnabled(false);
    // Switching the modifier off must itself mark the mesh dirty, or the next read would still
    // return the shifted corner.
    EXPECT_TRUE(image->IsMeshDirty());
    EXPECT_EQ(image->Mesh().TriangleStream()[1].position, (Vec3{-50, 50, 0}));
}

TEST_F(GraphicMeshTest, ChangedGraphicsRebuildAtTheEndOfTheFrameAndPicturelessOnesDrawNothing) {
    LayoutRect& rect = MakeRect("image", nullptr, {100, 100});
    auto* image = rect.Owner().AddComponent<Image>();
    runner_.Frames(1);
    EXPECT_FALSE(image->IsMeshDirty());
    image->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(image->IsMeshDirty());
    runner_.Frames(1);
    EXPECT_FALSE(image->IsMeshDirty());
    rect.SetSizeDelta({10, 10});
    EXPECT_TRUE(image->IsMeshDirty()) << "a size change rebuilds too";

    auto font = std::make_shared<engine::gui::Font>("Arial.ttf");
    LayoutRect& label = MakeRect("label", nullptr, {100, 20});
    auto* text = label.Owner().AddComponent<engine::gui::Text>();
    text->SetFont(font);
    runner_.Frames(1);
    // A font the text doesn't use must leave it alone; the same call with its own font marks it
    // dirty.
    engine::gui::Text::FontTextureRebuiltForAll(engine::gui::Font("Other.ttf"));
    EXPECT_FALSE(text->IsMeshDirty());
    engine::gui::Text::FontTextureRebuiltForAll(*font);
    EXPECT_TRUE(text->IsMeshDirty()) << "a text in the rebuilt font redraws";

    LayoutRect& area = MakeRect("area", nullptr, {100, 100});
    auto* hitArea = area.Owner().AddComponent<engine::gui::HitArea>();
    EXPECT_EQ(hitArea->Mesh().VertexCount(), 0u);

    LayoutRect& raw = MakeRect("raw", nullptr, {100, 100});
    auto* rawImage = raw.Owner().AddComponent<engine::gui::RawImage>();
    rawImage->SetTexture(std::make_shared<Texture>(64, 32));
    // The left half of a 64 x 32 texture has a native size of 64 * 0.5 = 32 by 32 * 1 = 32.
    rawImage->SetUvRect({0, 0, 0.5f, 1});
    rawImage->SetNativeSize();
    EXPECT_EQ(raw.Size(), (Vec2{32, 32}));
    EXPECT_EQ(rawImage->Mesh().TriangleStream()[2].uv0, (Vec2{0.5f, 1}));
}

}  // namespace
