/*
 * Exercises the Utils helpers that depend on a running scene: the cached main camera, the pointer
 * test against the interface, sorting layers and character templates. The fixture fixes the screen
 * size, builds small scenes and moves the pointer by injecting input and running a frame. Screen
 * size and resource root are set through static calls, and the root is reset after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/Screen.h"
#include "engine/gui/SpriteRenderer.h"
#include "engine/io/TempDir.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetRef.h"
#include "engine/res/BuiltinResources.h"
#include "framework/FrameworkTest.h"
#include "framework/UI/Utils.h"

using engine::SceneObject;
using engine::gui::Camera;
using UI::Utils;

namespace {

class UtilsSceneTest : public framework_test::FrameworkTest {
protected:
    // With 750 x 1334 the center is (375, 667), the point at which the pointer test expects its
    // hit.
    UtilsSceneTest() { engine::gui::Screen::SetSize(750, 1334); }
    // A test may point the root at a temporary directory which is gone by now, so the next test
    // must not inherit it.
    ~UtilsSceneTest() override { engine::res::BuiltinResources::SetRoot({}); }

    static Camera* MakeCamera(const std::string& name) {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->SetMain(true);
        return camera;
    }

    // A 100 x 100 image in the middle of a screen-overlay canvas that takes pointer hits.
    static void MakeImage() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::gui::Canvas>();
        canvas->AddComponent<engine::gui::PointerHitTarget>();
        SceneObject* image = SceneObject::Create("Image", canvas);
        image->AddComponent<engine::gui::LayoutRect>()->SetSizeDelta({100, 100});
        image->AddComponent<engine::gui::Image>();
    }

    void PointAt(engine::Vec2 position) {
        engine::Input::InjectPointerMove(position);
        // The injected move is followed by one frame so that the input is processed before a test
        // asks about the pointer.
        runner_.Frames(1);
    }
};

TEST_F(UtilsSceneTest, MainCameraCacheKeepsItsCameraUntilItIsDestroyed) {
    EXPECT_EQ(Utils::MainCameraCache(), nullptr);

    Camera* first = MakeCamera("First");
    EXPECT_EQ(Utils::MainCameraCache(), first) << "looked up again while none was found";
    Camera* second = MakeCamera("Second");
    // Second is now the only main camera, so getting first back below proves that the cache is
    // used and no new lookup is made.
    first->SetMain(false);
    EXPECT_EQ(Utils::MainCameraCache(), first) << "the cached camera stays while it lives";

    first->Owner().Destroy();
    // Checked before a frame has run: the cache must drop the camera as soon as Destroy is called,
    // not when the object is finally gone.
    EXPECT_EQ(Utils::MainCameraCache(), second) << "a camera being destroyed is not kept";
    runner_.Frames(1);
    EXPECT_EQ(Utils::MainCameraCache(), second);
    second->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_EQ(Utils::MainCameraCache(), nullptr);
}

TEST_F(UtilsSceneTest, IfTouchUINeedsAnEventSystemAndAHitUnderThePointer) {
    MakeImage();
    PointAt({375, 667});
    EXPECT_FALSE(Utils::IfTouchUI()) << "no event system";

    SceneObject::Create("EventSystem")->AddComponent<engine::gui::EventSystem>();
    EXPECT_TRUE(Utils::IfTouchUI());
    // The image covers 325 to 425 across and 617 to 717 in height, so this point lies well outside
    // it.
    PointAt({10, 10});
    EXPECT_FALSE(Utils::IfTouchUI()) << "nothing under the pointer";
}

TEST_F(UtilsSceneTest, SetGameLayerAndSetUpUILayerPickTheSortingLayer) {
    auto* renderer = SceneObject::Create("Sprite")->AddComponent<engine::gui::SpriteRenderer>();
    Utils::SetGameLayer(*renderer);
    EXPECT_EQ(renderer->SortingLayer(), "Game");
    Utils::SetUpUILayer(*renderer);
    EXPECT_EQ(renderer->SortingLayer(), "UpUI");
}

TEST_F(UtilsSceneTest, GetCharacterObjLoadsTheTemplateOfTheLevel) {
    engine::io::TempDir assets;
    std::filesystem::create_directories(assets / "Character");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // template is loaded.
    std::ofstream(assets / "Character/3.json") << R"({"layout": "template", "root": {"name": "Chef"}})";
    engine::res::BuiltinResources::SetRoot(assets.Path());

    const auto chef = Utils::GetCharacterObj(3);
    ASSERT_TRUE(chef);
    EXPECT_EQ(chef->RootName(), "Chef");
    EXPECT_EQ(Utils::GetCharacterObj(3), chef) << "one template per path";
    // No file exists for level 4, which gives an empty result and no exception; a negative level
    // behaves the same.
    EXPECT_FALSE(Utils::GetCharacterObj(4));
    EXPECT_FALSE(Utils::GetCharacterObj(-3));
}

}  // namespace
