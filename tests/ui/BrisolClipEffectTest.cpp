/*
 * Checks the clip effect on a green image in two ways: by the vertices and indices it leaves in
 * the mesh, and by pixels of the rendered frame. The mesh part proves that texture coordinates
 * follow the positions, the frame part that two opposite corners are really missing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "MeshTest.h"
#include "engine/gui/Image.h"
#include "ui/mesh/BrisolClipEffect.h"

using engine::Vec2;
using engine::Vec3;

namespace {

using BrisolClipEffectTest = mesh_test::MeshTest;

TEST_F(BrisolClipEffectTest, TwoCornersAreCutAndTheTextureKeepsItsPlace) {
    auto& image = Make<engine::gui::Image>("Picture");
    image.SetColor({0, 1, 0, 1});
    image.Owner().AddComponent<BrisolClipEffect>();
    const engine::gui::MeshBuilder& mesh = image.Mesh();
    ASSERT_EQ(mesh.VertexCount(), 8u);
    ASSERT_EQ(mesh.TriangleCount(), 4u);
    // Two separate quads, vertices 0 to 3 and 4 to 7, each split into two triangles.
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    // The lower left corner of a picture 100 units wide and high.
    const Vec3 x0{-50, -50, 0};
    EXPECT_EQ(mesh.Vertex(0).position, (x0 + Vec3{0, 25, 0}));
    // 25 of 100 units up gives 0.25; likewise vertex 2 at (75, 100) gives (0.75, 1). The picture
    // is cut, not squeezed.
    EXPECT_EQ(mesh.Vertex(0).uv0, (Vec2{0, 0.25f}));
    EXPECT_EQ(mesh.Vertex(2).position, (x0 + Vec3{75, 100, 0}));
    EXPECT_EQ(mesh.Vertex(2).uv0, (Vec2{0.75f, 1}));
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        const auto& v = mesh.Vertex(i);
        EXPECT_FLOAT_EQ(v.uv0.x, (v.position.x - x0.x) / 100) << "vertex " << i;
        EXPECT_FLOAT_EQ(v.uv0.y, (v.position.y - x0.y) / 100) << "vertex " << i;
        EXPECT_EQ(v.color, (engine::gui::Color32{0, 255, 0, 255}));
    }

    engine::render::FrameBuffer frame = Render();
    EXPECT_EQ(At(frame, 80, 60), (engine::gui::Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 32, 12), (engine::gui::Color32{0, 0, 0, 255})) << "the bottom-left corner is cut";
    EXPECT_EQ(At(frame, 127, 107), (engine::gui::Color32{0, 0, 0, 255})) << "and the top-right one";
    // A corner on the other diagonal stays whole.
    EXPECT_EQ(At(frame, 32, 107), (engine::gui::Color32{0, 255, 0, 255}));
}

}  // namespace
