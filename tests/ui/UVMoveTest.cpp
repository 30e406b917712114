#include <memory>

#include <gtest/gtest.h>

#include "MeshTest.h"
#include "engine/core/Time.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshRenderer.h"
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
    move_->SharedMaterial = false;
    move_->PropertyName = "_Detail";
    runner_.Seconds(1);
    EXPECT_EQ(shared_->GetTextureOffset("_Detail"), (Vec2{}));
    EXPECT_NE(renderer_->SharedMaterial(), shared_);
    EXPECT_NEAR(renderer_->SharedMaterial()->GetTextureOffset("_Detail").x, 0.5f, 1e-4f);
}

}  // namespace
