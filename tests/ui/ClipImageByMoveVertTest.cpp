/*
 * Checks a component that shifts single corners of an image's quad while its mesh is rebuilt. The
 * tests compare the mesh before and after a change, first for a plain image and then for a text,
 * which has no single quad to move.
 */
#include <vector>

#include <gtest/gtest.h>

#include "MeshTest.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "support/LogCapture.h"
#include "ui/mesh/ClipImageByMoveVert.h"

using engine::Vec3;
using engine::gui::Image;
using engine::gui::UiVertex;

namespace {

using ClipImageByMoveVertTest = mesh_test::MeshTest;

TEST_F(ClipImageByMoveVertTest, EachCornerMovesByItsOwnOffsetAndKeepsItsTexture) {
    Image& image = Make<Image>("Picture");
    // Copied before the component is added, as the unmoved reference.
    const std::vector<UiVertex> before = image.Mesh().TriangleStream();
    auto& clip = *image.Owner().AddComponent<ClipImageByMoveVert>();
    clip.LT = {10, 0};
    clip.RB = {0, 5};
    image.SetVerticesDirty();
    const std::vector<UiVertex> after = image.Mesh().TriangleStream();
    ASSERT_EQ(after.size(), 6u);
    // Six stream entries make two triangles. LT is entry 1 and RB entry 4, each used once; the
    // other two corners are shared by both triangles and stay put.
    const Vec3 moved[] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 5, 0}, {0, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(after[i].position, before[i].position + moved[i]) << "vertex " << i;
        EXPECT_EQ(after[i].uv0, before[i].uv0) << "vertex " << i;
    }
    EXPECT_EQ(after[1].position, (Vec3{-40, 50, 0})) << "the top edge starts 10 units further right";
}

TEST_F(ClipImageByMoveVertTest, AnythingButASimpleQuadIsLeftAloneWithAnError) {
    auto& text = Make<engine::gui::Text>("Label");
    text.SetContent("two words");
    auto& clip = *text.Owner().AddComponent<ClipImageByMoveVert>();
    clip.LT = {10, 0};
    // Capturing starts before the first build, so that one and the rebuild after
    // SetVerticesDirty() both count.
    testing_support::LogCapture log;
    const std::size_t vertices = text.Mesh().VertexCount();
    text.SetVerticesDirty();
    EXPECT_EQ(text.Mesh().VertexCount(), vertices);
    EXPECT_EQ(log.Count("这个组件只能用在simple的image上"), 2) << "at every rebuild";
}

}  // namespace
