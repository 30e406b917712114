/*
 * Checks the mesh, the hit test and the drawing of CircleImage on a 100 x 100 rectangle, so the
 * outer radius is 50 and the 20 default steps are 18 degrees apart. Circle() prepares an image and
 * a later call to Mesh() builds the vertices together with the inner and outer point lists. A test
 * therefore sets its remaining fields before it asks for the mesh or tests a hit.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "MeshTest.h"
#include "engine/gui/Sprite.h"
#include "ui/mesh/CircleImage.h"

using engine::Vec2;
using engine::gui::MeshBuilder;

namespace {

class CircleImageTest : public mesh_test::MeshTest {
protected:
    // Leaves the building to the caller, so a test can still change the thickness first.
    CircleImage& Circle(float fillPercent, bool fill) {
        CircleImage& image = Make<CircleImage>("Circle");
        image.fillPercent = fillPercent;
        image.fill = fill;
        image.SetSprite(std::make_shared<engine::gui::Sprite>("Round", nullptr, engine::gui::Rect{0, 0, 100, 100}));
        // The fields above are assigned directly, so the rebuild is asked for here.
        image.SetVerticesDirty();
        return image;
    }
};

// Twice the signed area of a triangle: negative when it winds clockwise with y up.
float Winding(const MeshBuilder& mesh, std::size_t t) {
    // Each triangle takes three indices, so triangle t starts at 3 * t.
    const auto& i = mesh.Indices();
    engine::Vec3 a = mesh.Vertex(i[3 * t]).position, b = mesh.Vertex(i[3 * t + 1]).position,
                 c = mesh.Vertex(i[3 * t + 2]).position;
    // Cross product of the edges ab and ac: for (0,0), (0,1), (1,0) it is 0 * 0 - 1 * 1 = -1, a
    // clockwise triangle.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

TEST_F(CircleImageTest, TheDefaultDiscHasACentreAndTwentyPointsOnItsCircle) {
    CircleImage& image = Circle(1, true);
    const MeshBuilder& mesh = image.Mesh();
    ASSERT_EQ(mesh.VertexCount(), 21u);
    ASSERT_EQ(mesh.TriangleCount(), 20u);
    // Triangle 19 starts at index 3 * 19 = 57 and leads from point 20 through the centre back to
    // point 1.
    EXPECT_EQ(mesh.Indices()[57], 20u);
    EXPECT_EQ(mesh.Indices()[58], 0u);
    EXPECT_EQ(mesh.Indices()[59], 1u) << "the last triangle closes the disc";
    EXPECT_EQ(mesh.Vertex(0).position, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(mesh.Vertex(1).position, (engine::Vec3{50, 0, 0}));
    // Vertex 6 is five steps of 18 degrees past vertex 1.
    EXPECT_NEAR(mesh.Vertex(6).position.x, 0, 1e-4f) << "a quarter turn counter-clockwise";
    EXPECT_NEAR(mesh.Vertex(6).position.y, 50, 1e-4f);
    // (50 + 50) / 100 = 1 across and (0 + 50) / 100 = 0.5 up.
    EXPECT_EQ(mesh.Vertex(1).uv0, (Vec2{1, 0.5f})) << "the texture maps the rectangle around the pivot";
    EXPECT_EQ(mesh.Vertex(1).normal, (engine::Vec3{}));
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) EXPECT_LT(Winding(mesh, t), 0) << "triangle " << t;
    EXPECT_EQ(image.outterVertices.size(), 20u);
    EXPECT_TRUE(image.innerVertices.empty());
}

// An open shape of n steps has n - 1 gaps: half a ring is 10 pairs of points and 9 quads, or 18
// triangles, while the closed ring has 20 quads. At 0.999 the 19.98 steps are cut to 19, which
// gives 19 points and the centre.
TEST_F(CircleImageTest, PartialTurnsLeaveOutTheClosingTriangles) {
    struct Case {
        const char* what;
        float fillPercent;
        bool fill;
        std::size_t vertices;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"half a ring: 10 steps", 0.5f, false, 20, 18},
        {"a whole ring", 1, false, 40, 40},
        {"0.999 of a disc is not the whole", 0.999f, true, 20, 18},
        {"an empty disc keeps its centre", 0, true, 1, 0},
        {"an empty ring", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const MeshBuilder& mesh = Circle(c.fillPercent, c.fill).Mesh();
        EXPECT_EQ(mesh.VertexCount(), c.vertices) << c.what;
        EXPECT_EQ(mesh.TriangleCount(), c.triangles) << c.what;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) EXPECT_LT(Winding(mesh, t), 0) << c.what;
    }
    // Ring points come in pairs, so vertex 19 belongs to the tenth pair, step 9.
    const MeshBuilder& half = Circle(0.5f, false).Mesh();
    EXPECT_NEAR(std::atan2(half.Vertex(19).position.y, half.Vertex(19).position.x) * 180 / 3.14159265f, 162, 1e-3f)
        << "the last step at 9 x 18 degrees";
}

TEST_F(CircleImageTest, ARingIsHitOnlyOnItsBand) {
    CircleImage& ring = Circle(1, false);
    ring.thickness = 20;  // r = 30, R = 50
    // Builds the point lists with the new thickness before any hit is tested.
    ring.Mesh();
    const Vec2 centre{80, 60};
    EXPECT_TRUE(ring.AcceptsHit(centre + Vec2{40, 0}, nullptr)) << "halfway between the radii";
    EXPECT_TRUE(ring.AcceptsHit(centre + Vec2{0, -40}, nullptr));
    EXPECT_FALSE(ring.AcceptsHit(centre, nullptr)) << "the hole";
    // (48, 48) is about 67.9 from the centre: outside the circle, yet inside the rectangle, which
    // reaches 50 each way.
    EXPECT_FALSE(ring.AcceptsHit(centre + Vec2{48, 48}, nullptr)) << "the rectangle's corner";

    ring.SetSprite(nullptr);
    EXPECT_TRUE(ring.AcceptsHit(centre, nullptr)) << "without a sprite the whole rectangle hits";
}

TEST_F(CircleImageTest, ThicknessIsKeptWithinHalfTheWidth) {
    CircleImage& ring = Circle(1, false);
    ring.thickness = 80;
    // The limit has been applied once a frame has run.
    runner_.Frames(1);
    EXPECT_EQ(ring.thickness, 50);
    ring.Mesh();
    // The inner radius is now 50 - 50 = 0, so the inner points fall on the centre.
    EXPECT_EQ(ring.innerVertices.front(), (engine::Vec3{0, 0, 0})) << "rebuilt as a full disc of the ring";
}

TEST_F(CircleImageTest, TheRendererDrawsTheRingAndNotItsHole) {
    CircleImage& ring = Make<CircleImage>("Ring");
    ring.fill = false;
    ring.thickness = 20;
    ring.SetColor({1, 0, 0, 1});
    engine::render::FrameBuffer frame = Render();
    // The image is centred on pixel (80, 60), and 40 to the right lies in the band from 30 to 50.
    EXPECT_EQ(At(frame, 80 + 40, 60), (engine::gui::Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, 80, 60), (engine::gui::Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(frame, 80 + 47, 60 + 47), (engine::gui::Color32{0, 0, 0, 255}));
}

}  // namespace
