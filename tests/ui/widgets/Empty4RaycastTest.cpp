/*
 * Places an invisible graphic over a green image and checks that it takes the pointer hit while
 * drawing nothing, both in the rendered pixels and in its empty mesh.
 */
#include <gtest/gtest.h>

#include "ui/MeshTest.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
#include "engine/gui/PointerHitTarget.h"
#include "ui/widgets/Empty4Raycast.h"

using engine::gui::Color32;

namespace {

class Empty4RaycastTest : public mesh_test::MeshTest {};

TEST_F(Empty4RaycastTest, TakesTheHitOverAnImageItDoesNotHide) {
    canvas_->Owner().AddComponent<engine::gui::PointerHitTarget>();
    auto& below = Make<engine::gui::Image>("Below");
    below.SetColor({0, 1, 0, 1});
    auto& blocker = Make<Empty4Raycast>("Blocker");
    // Opaque red, so that the pixel test would fail if the blocker drew anything.
    blocker.SetColor({1, 0, 0, 1});

    const engine::render::FrameBuffer frame = Render();
    EXPECT_EQ(At(frame, 80, 60), (Color32{0, 255, 0, 255})) << "the image shows through";
    EXPECT_EQ(blocker.Mesh().VertexCount(), 0u);
    const auto hits = engine::gui::HitTester::HitAll({80, 60});
    ASSERT_EQ(hits.size(), 2u);
    // Both graphics lie under the point; the one made later is on top and comes first in the hits.
    EXPECT_EQ(hits.front().graphic.Get(), &blocker);
    EXPECT_TRUE(engine::gui::HitTester::HitAll({5, 5}).empty()) << "only over its rectangle";
}

}  // namespace
