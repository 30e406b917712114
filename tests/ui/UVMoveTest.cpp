/*
 * Checks that UVMove scrolls a material's texture offset over game time, first by reading the
 * offset and then by rendering pixels. The fixture puts a renderer and the mover on one object,
 * with shared_ as the renderer's material. Tests set the mover's fields, advance the runner and
 * read the material or the frame.
 */
#include <memory>

#include <gtest/gtest.h>

#include "MeshTest.h"
#include "engine/core/Time.h"
#include "engine/gui/Material.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Texture.h"
#include "ui/mesh/UVMove.h"

using engine::Vec2;
using engine::gui::Material;

namespace {

class UVMoveTest : public mesh_test::MeshTest {
protected:
    UVMoveTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Water");
        renderer_ = object->AddComponent<engine::gui::MeshRenderer>();
        renderer_->SetSharedMaterial(shared_);
        move_ = object->AddComponent<UVMove>();
        move_->Speed = {0.5f, 0};
    }

    std::shared_ptr<Material> shared_ = std::make_shared<Material>(nullptr);
    engine::gui::MeshRenderer* renderer_ = nullptr;
    UVMove* move_ = nullptr;
};

// At 0.5 a second the offset is 1 after two seconds and 2 after four, so wrapping it into 0 to 1
// would fail here.
TEST_F(UVMoveTest, TheSharedTextureScrollsWithScaledTimeAndNeverWraps) {
    runner_.Seconds(2);
    EXPECT_NEAR(shared_->GetTextureOffset("_MainTex").x, 1, 1e-4f);
    runner_.Seconds(2);
    EXPECT_NEAR(shared_->GetTextureOffset("_MainTex").x, 2, 1e-4f);
    engine::Time::SetTimeScale(0);
    runner_.Seconds(1);
    EXPECT_NEAR(shared_->GetTextureOffset("_MainTex").x, 2, 1e-4f);
}

TEST_F(UVMoveTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    // Both fields are set before a frame runs; the renderer then holds a material of its own.
    move_->SharedMaterial = false;
    move_->PropertyName = "_Detail";
    runner_.Seconds(1);
    EXPECT_EQ(shared_->GetTextureOffset("_Detail"), (Vec2{}));
    EXPECT_NE(renderer_->SharedMaterial(), shared_);
    EXPECT_NEAR(renderer_->SharedMaterial()->GetTextureOffset("_Detail").x, 0.5f, 1e-4f);
}

TEST_F(UVMoveTest, TheScrolledTextureMovesOnScreen) {
    auto* camera = engine::SceneObject::Create("Camera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    // Half the view height is 60 units, so the 160 by 120 quad exactly fills the 160 by 120 frame.
    camera->AddComponent<engine::gui::Camera>()->SetOrthographicSize(60);
    auto mesh = std::make_shared<engine::gui::Mesh>();
    mesh->SetVertices({{-80, -60, 0}, {-80, 60, 0}, {80, 60, 0}, {80, -60, 0}});
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    renderer_->Owner().AddComponent<engine::gui::MeshFilter>()->SetMesh(mesh);
    auto texture = std::make_shared<engine::gui::Texture>(8, 1, engine::gui::Color32{255, 0, 0, 255});
    texture->FillBlock(4, 0, 4, 1, {0, 0, 255, 255});
    shared_->SetTexture("_MainTex", texture);
    // Column 20 of 160 samples u = 0.125, texel 1 of 8, in the red half. Another 0.5 of offset
    // makes it texel 5, in the blue half.
    auto leftQuarter = [] {
        engine::render::FrameBuffer frame(160, 120);
        engine::render::SceneRenderer::Render(frame);
        return frame.Pixel(20, 60);
    };
    runner_.Frames(1);
    EXPECT_GT(leftQuarter().r, 200);
    runner_.Seconds(1);  // half the texture further
    EXPECT_GT(leftQuarter().b, 200);
}

}  // namespace
