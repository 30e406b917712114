/*
 * Checks small components that act on their own object or on global settings: timed destruction, a
 * frame rate label, player settings, layer culling, static batching and template loading. Some act
 * as soon as they are added and others wait for the first frame, so the tests take care when they
 * set fields and run frames. The fixture's runner advances 0.125 seconds a frame. Results are read
 * from the object, the camera, the application settings, the drawn GUI elements or the captured
 * log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/UiTest.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/gui/Camera.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/StaticBatching.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "support/LogCapture.h"
#include "ui/utility/AutoDestroy.h"
#include "ui/utility/CameraLayerCull.h"
#include "ui/utility/CommonPlayerSetting.h"
#include "ui/utility/DestroyOnCreate.h"
#include "ui/utility/LoadTemplateOnCreate.h"
#include "ui/utility/ShowFPS.h"
#include "ui/utility/StaticBatchThis.h"

namespace {

using engine::SceneObject;
using engine::gui::GuiElement;
using engine::gui::ImmediateGui;

class SceneComponentsTest : public ui_test::UiTest {};

TEST_F(SceneComponentsTest, AutoDestroyCountsScaledOrRealSeconds) {
    struct Case {
        bool ignoreTimeScale;
        bool destroyedWhilePaused;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.ignoreTimeScale);
        SceneObject* object = SceneObject::Create("Smoke");
        auto* autoDestroy = object->AddComponent<OrloUtility::AutoDestroy>();
        autoDestroy->delay = 1;
        autoDestroy->ignoreTimeScale = c.ignoreTimeScale;
        // The handle turns false once the object is gone, where the raw pointer would dangle.
        engine::Handle<SceneObject> handle(object);
        engine::Time::SetTimeScale(0);
        // Two paused seconds outlast the delay of 1 in real time but add nothing in scaled time.
        runner_.Seconds(2);
        EXPECT_EQ(!handle, c.destroyedWhilePaused);
        engine::Time::SetTimeScale(1);
        // With the clock running again, 1.5 seconds are enough for the scaled case too.
        runner_.Seconds(1.5);
        EXPECT_FALSE(handle);
    }
}

TEST_F(SceneComponentsTest, AutoDestroyWaitsItsDelayFromTheFirstFrame) {
    SceneObject* object = SceneObject::Create("Smoke");
    object->AddComponent<OrloUtility::AutoDestroy>()->delay = 1;
    engine::Handle<SceneObject> handle(object);
    // Seven frames make 0.875 seconds, short of the delay. Four more make 1.375, which leaves room
    // for a count that begins in the first frame rather than at creation.
    runner_.Seconds(0.875);
    EXPECT_TRUE(handle);
    runner_.Seconds(0.5);
    EXPECT_FALSE(handle);
}

TEST_F(SceneComponentsTest, ShowFPSLabelScalesWithTheScreenHeight) {
    engine::gui::Screen::SetSize(720, 1280);
    SceneObject::Create("Stats")->AddComponent<OrloUtility::ShowFPS>();
    runner_.Seconds(1);
    // One label is expected after eight frames, and the check also guards the call to front()
    // below.
    ASSERT_EQ(ImmediateGui::Drawn().size(), 1u);
    const GuiElement& label = ImmediateGui::Drawn().front();
    EXPECT_EQ(label.text, "fps 8.00");  // the test runner steps 8 frames a second
    EXPECT_EQ(label.style.fontSize, 32);
    EXPECT_EQ(label.rect, (engine::gui::Rect{200, 1180, 200, 40}));
    EXPECT_EQ(label.style.textColor, (engine::gui::Color{1, 0, 0, 1}));
}

TEST_F(SceneComponentsTest, ShowFPSTurnsGreenAtThirtyFramesASecond) {
    // A second runner drives the same engine in steps of 1/32 second, which is exact in binary and
    // gives 32 frames a second, just above the threshold. The fixture's own runner stays unused.
    engine::HeadlessRunner fast(engine_, 1.0f / 32);
    SceneObject::Create("Stats")->AddComponent<OrloUtility::ShowFPS>();
    fast.Seconds(1);
    ASSERT_EQ(ImmediateGui::Drawn().size(), 1u);
    EXPECT_EQ(ImmediateGui::Drawn().front().style.textColor, (engine::gui::Color{0, 1, 0, 1}));
}

TEST_F(SceneComponentsTest, CommonPlayerSettingSetsFrameRateAndKeepsTheScreenAwake) {
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kSystemSleepSetting);
    SceneObject::Create("Settings")->AddComponent<OrloUtility::CommonPlayerSetting>();
    // No frame has run: the settings apply as soon as the component is added.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kNeverSleep);
}

// Camera and cull component share one object. The cull component passes its distances to that
// camera in the first frame, so tests can still fill LayerCull after construction.
class CameraLayerCullTest : public SceneComponentsTest {
protected:
    CameraLayerCullTest() {
        SceneObject* object = SceneObject::Create("Camera");
        camera_ = object->AddComponent<engine::gui::Camera>();
        cull_ = object->AddComponent<OrloUtility::CameraLayerCull>();
    }

    engine::gui::Camera* camera_ = nullptr;
    OrloUtility::CameraLayerCull* cull_ = nullptr;
};

TEST_F(CameraLayerCullTest, GivesTheCameraBiasedDistancesWithLaterEntriesWinning) {
    // Bias is static and multiplies each distance: 70 * 2 = 140 and 10 * 2 = 20. The first entry
    // for layer 8 would give 100, but the later one replaces it. Layers not listed stay at 0.
    OrloUtility::CameraLayerCull::Bias = 2;
    cull_->LayerCull = {{8, 50}, {31, 10}, {8, 70}};
    runner_.Frames(1);
    engine::gui::Camera::LayerDistances expected{};
    expected[8] = 140;
    expected[31] = 20;
    EXPECT_EQ(camera_->LayerCullDistances(), expected);
    EXPECT_EQ(OrloUtility::CameraLayerCull::Ins().Get(), cull_);
}

TEST_F(CameraLayerCullTest, ALayerOutOfRangeFailsBeforeTheCameraChanges) {
    engine::gui::Camera::LayerDistances before{};
    before[3] = 9;
    camera_->SetLayerCullDistances(before);
    // The valid entry comes first on purpose. If entries were applied one at a time, layer 3 would
    // already have changed from 9 when layer 32 fails.
    cull_->LayerCull = {{3, 50}, {32, 10}};
    testing_support::LogCapture log;
    runner_.Frames(1);
    EXPECT_EQ(camera_->LayerCullDistances(), before);
    EXPECT_TRUE(log.Contains("the layer 32 is outside 0 to 31"));
}

TEST_F(SceneComponentsTest, LayerCullEntriesReadFromALayoutFile) {
    engine::layout::ComponentTypes::Register<OrloUtility::CameraLayerCull>();
    // Only reads the template. The two bad entries at the end are therefore rejected while
    // reading, before an object exists.
    const auto read = [](const std::string& entries) {
        const std::string text = R"({"layout": "template", "root": {"name": "Cam", "components": [{"type": "Camera"},
            {"type": "OrloUtility.CameraLayerCull", "fields": {"LayerCull": [)" + entries + "]}}]}}";
        return engine::layout::Template(engine::layout::LayoutReader::ReadTemplate({"Test/Cam", "json", "Cam.json", text}));
    };
    SceneObject* cam = read(R"({"Layer": 4, "Distance": 25}, {"Distance": 5})").Instantiate();
    runner_.Frames(1);
    // The entry without a Layer falls back to layer 0. The distances arrive unscaled, so this
    // relies on Bias being 1.
    engine::gui::Camera::LayerDistances expected{};
    expected[4] = 25;
    expected[0] = 5;
    EXPECT_EQ(cam->GetComponent<engine::gui::Camera>()->LayerCullDistances(), expected);
    EXPECT_ANY_THROW(read(R"({"Layer": 4, "Far": 25})"));
    EXPECT_ANY_THROW(read(R"({"Layer": "near"})"));
}

TEST_F(SceneComponentsTest, DestroyOnCreateAndStaticBatchThisActOnTheirObject) {
    SceneObject* placeholder = SceneObject::Create("Placeholder");
    placeholder->AddComponent<OrloUtility::DestroyOnCreate>();
    EXPECT_TRUE(placeholder->IsDestroying());

    SceneObject* rocks = SceneObject::Create("Rocks");
    SceneObject* rock = SceneObject::Create("Rock", rocks);
    rocks->AddComponent<OrloUtility::StaticBatchThis>();
    // Batching waits for the first frame, unlike DestroyOnCreate, which marks its object while it
    // is being added.
    EXPECT_FALSE(engine::gui::StaticBatching::IsCombined(*rock));
    runner_.Frames(1);
    EXPECT_TRUE(engine::gui::StaticBatching::IsCombined(*rock));
    EXPECT_FALSE(engine::gui::StaticBatching::IsCombined(*SceneObject::Create("Loose")));
}

TEST_F(SceneComponentsTest, LoadTemplateOnCreateMakesEachTemplateAndSkipsAMissingPath) {
    const std::string text = R"({"layout": "template", "root": {"name": "Tree"}})";
    engine::res::AssetSource source{"Props/Tree", "json", "Tree.json", text};
    auto tree = std::make_shared<engine::layout::Template>(engine::layout::LayoutReader::ReadTemplate(source));

    SceneObject* holder = SceneObject::Create("Holder");
    // Keeps the component from loading until its fields are filled; SetActive(true) below then
    // loads everything at once, without a frame.
    holder->SetActive(false);
    auto* loader = holder->AddComponent<OrloUtility::LoadTemplateOnCreate>();
    loader->_asParent = true;
    loader->Prefabs = {tree};
    loader->PrefabsInRes = {"UI/NoSuchTemplate", "UI/AlphaBG"};
    testing_support::LogCapture log;
    holder->SetActive(true);
    ASSERT_EQ(holder->ChildCount(), 2u);
    // Prefabs come first, then the templates found by path. The missing path is logged and leaves
    // no gap among the children.
    EXPECT_EQ(holder->Child(0)->Name(), "Tree");
    EXPECT_EQ(holder->Child(1)->Name(), "AlphaBG");
    EXPECT_TRUE(log.Contains("no template at \"UI/NoSuchTemplate\""));
}

}  // namespace
