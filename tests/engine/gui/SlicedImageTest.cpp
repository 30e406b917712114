/*
 * Checks the mesh an image builds when it cuts its sprite into parts along the border. A helper
 * builds the image on a scene object, and the tests compare the triangle count and the distinct x
 * and u values of the vertices. The float sets compare exactly, which works because the chosen
 * sizes have exact binary values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "GuiTest.h"
#include "engine/gui/Image.h"

namespace {

using engine::gui::Image;
using engine::gui::ImageType;

class SlicedImageTest : public gui_test::GuiTest {
protected:
    // A 40 x 20 sprite at the start of a 64 x 32 texture, with a border of 10 (left, right) and 5
    // (bottom, top) pixels.
    Image& MakeSliced(engine::Vec2 size) {
        auto texture = std::make_shared<engine::gui::Texture>(64, 32);
        auto sprite = std::make_shared<engine::gui::Sprite>("Frame", texture, engine::gui::Rect{0, 0, 40, 20},
                                                            engine::Vec2{0.5f, 0.5f}, 100, engine::gui::Vec4{10, 5, 10, 5});
        auto* image = MakeRect("Sliced", nullptr, size).Owner().AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(ImageType::Sliced);
        return *image;
    }

    static std::set<float> Xs(const engine::gui::MeshBuilder& mesh) {
        std::set<float> xs;
        for (const auto& v : mesh.Vertices()) xs.insert(v.position.x);
        return xs;
    }
};

TEST_F(SlicedImageTest, KeepsTheBorderAndStretchesTheMiddle) {
    const engine::gui::MeshBuilder& mesh = MakeSliced({100, 50}).Mesh();
    // Three columns by three rows make nine quads of two triangles. The rectangle is centred on 0,
    // so its 100 units run from -50 to 50, with 10 taken off at either end.
    EXPECT_EQ(mesh.TriangleCount(), 18u);
    EXPECT_EQ(Xs(mesh), (std::set<float>{-50, -40, 40, 50}));
    std::set<float> us;
    // The right border starts at pixel 40 - 10 = 30, and u is measured against the texture's 64
    // pixels, not the sprite's 40.
    for (const auto& v : mesh.Vertices()) us.insert(v.uv0.x);
    EXPECT_EQ(us, (std::set<float>{0, 10 / 64.0f, 30 / 64.0f, 40 / 64.0f}));
}

TEST_F(SlicedImageTest, ShrinksTheBorderEvenlyWhenTheRectangleIsTooSmall) {
    // The borders want 10 + 10 = 20 units but only 10 are there, so each is halved to 5. Two
    // columns by three rows remain, which is 12 triangles.
    const engine::gui::MeshBuilder& mesh = MakeSliced({10, 50}).Mesh();
    EXPECT_EQ(Xs(mesh), (std::set<float>{-5, 0, 5}));  // the middle column has no width left
    EXPECT_EQ(mesh.TriangleCount(), 12u);
}

TEST_F(SlicedImageTest, WithoutABorderIsOneQuad) {
    auto* image = MakeRect("Plain", nullptr, {100, 50}).Owner().AddComponent<Image>();
    image->SetSprite(std::make_shared<engine::gui::Sprite>("Plain", nullptr, engine::gui::Rect{0, 0, 8, 8}));
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(image->Mesh().TriangleCount(), 2u);
}

}  // namespace
