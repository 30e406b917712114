#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Screen.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiShaders.h"
#include "lobby/LobbyFixture.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/KitchenFixture.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/Tutorial.h"

namespace {

using engine::Vec3;
using engine::render::FrameBuffer;

// A point of the screen in pixels from its bottom-left (a world unit is a screen pixel in both scenes).
struct Point {
    std::string what;
    Vec3 at;
};

FrameBuffer Draw() {
    FrameBuffer frame(engine::gui::Screen::Width(), engine::gui::Screen::Height());
    engine::render::SceneRenderer::Render(frame);
    return frame;
}

int Brightness(const FrameBuffer& frame, Vec3 at) {
    const engine::gui::Color32 p = frame.Pixel(static_cast<int>(at.x), frame.Height() - 1 - static_cast<int>(at.y));
    return p.r + p.g + p.b;
}

// Draws the screen with the tutorial's overlay and once more with its renderer off, and checks that
// each point is half as bright in the first (dimmed) or the same in both (clear).
void ExpectDimmed(const Tutorial& tutorial, const std::vector<Point>& dimmed, const std::vector<Point>& clear) {
    engine::gui::MeshRenderer& renderer = *tutorial.DarkHole->GetComponent<engine::gui::MeshRenderer>();
    const FrameBuffer shown = Draw();
    renderer.SetEnabled(false);
    const FrameBuffer lit = Draw();
    renderer.SetEnabled(true);
    for (const Point& point : dimmed) {
        const int before = Brightness(lit, point.at);
        ASSERT_GE(before, 60) << point.what << ": too dark to tell";
        EXPECT_LE(std::abs(2 * Brightness(shown, point.at) - before), 6) << point.what << " is dimmed to half";
    }
    for (const Point& point : clear) EXPECT_EQ(Brightness(shown, point.at), Brightness(lit, point.at)) << point.what;
}

Vec3 At(const engine::Handle<engine::SceneObject>& object) { return object->GetTransform().Position(); }

// The lobby at step 6 of a first run, drawn.
class TutorialOverlay : public lobby_test::LobbyFixture {
protected:
    void SetUp() override {
        engine::render::UiShaders::Register();
        EnterLobby([](GlobalData& player) {
            player.IsFinishGuidance(false);
            player.SetLevelIndex(101, 3);
        });
        runner_.Seconds(0.6);  // the circle has reached step 6's anchor
    }

    static Tutorial& Lobby() { return *LobbySceneManager::Ins()->Tutorial_; }
    static Vec3 Circle() { return At(Lobby().circleImg); }
    static void ExpectDimmed(const std::vector<Point>& dimmed, const std::vector<Point>& clear) {
        ::ExpectDimmed(Lobby(), dimmed, clear);
    }
};

// The first step of the lobby's two sequences puts the circle, and so the hole, on the level button
// it taps.
TEST_F(TutorialOverlay, TheFirstStepOfEachLobbySequencePointsAtItsLevelsButton) {
    auto expectOn = [](const engine::Handle<engine::gui::Button>& button, const char* step) {
        const Vec3 d = Circle() - button->GetTransform().Position();
        EXPECT_LT(std::abs(d.x) + std::abs(d.y), 20) << step;
    };
    expectOn(Board().Level2Btn, "step 6");
    Player().SetLevelIndex(102, 1);
    ReloadLobby();
    runner_.Seconds(0.6);
    ASSERT_EQ(Player().GuidanecPro(), 3);
    expectOn(Board().Level3Btn, "step 8");
}

TEST_F(TutorialOverlay, TheViewIsDimmedOutsideTheHoleAroundTheCircleAndClearInside) {
    ASSERT_TRUE(Lobby().DarkHole);
    const Vec3 c = Circle();
    const float w = static_cast<float>(engine::gui::Screen::Width());
    const float h = static_cast<float>(engine::gui::Screen::Height());
    // The hole is 250 pixels square; the circle (170) covers its middle, the finger lies right of
    // and below the centre, the tip above it.
    ExpectDimmed({{"right of the hole", c + Vec3{140, 0, 0}},
                  {"below the hole", c + Vec3{0, -140, 0}},
                  {"the screen's middle", {w / 2, h / 2, 0}},
                  {"the top-right corner", {w - 10, h - 10, 0}},
                  {"the bottom-right corner", {w - 10, 10, 0}}},
                 {{"the hole's left part", c + Vec3{-105, 0, 0}},
                  {"the hole's right part", c + Vec3{105, 0, 0}},
                  {"the hole's lower part", c + Vec3{0, -105, 0}}});
}

TEST_F(TutorialOverlay, TheHoleFollowsTheCircleGroupAndHidingTheItemsMovesItOffTheScreen) {
    const Vec3 first = Circle();
    const Vec3 next{500, 800, 0};
    Lobby().SetFingerAndCircleGroup(next, std::nullopt);
    runner_.Seconds(0.6);
    ASSERT_EQ(Circle(), next);
    ExpectDimmed({{"the first hole", first + Vec3{105, 0, 0}}, {"beside the new hole", next + Vec3{-140, 0, 0}}},
                 {{"the new hole", next + Vec3{-105, 0, 0}}, {"the new hole's top", next + Vec3{0, 105, 0}}});

    Lobby().HideTutorialItem();
    EXPECT_FALSE(Lobby().TutorialCamera->ActiveSelf()) << "nothing is dimmed while the overlay is hidden";
    Lobby().ShowTutorialItem();
    runner_.Frames(1);
    // The tip is shown again above the circle.
    ExpectDimmed({{"where the hole was", next + Vec3{-105, 0, 0}}, {"the hole's lower part", next + Vec3{0, -105, 0}}},
                 {});
}

// The first level of a first run at step 1, drawn.
class KitchenOverlay : public kitchen_test::KitchenFixture {};

TEST_F(KitchenOverlay, StepOneDimsTheLevelAroundTheCakeButtonsHole) {
    engine::render::UiShaders::Register();
    Boot();
    ASSERT_TRUE(taps_.RunUntil([] { return HallSceneManager::Ins() && !Manager().Tutorial_->Calls().empty() &&
                                           Manager().Tutorial_->Calls().back() == "StartGuidanceInHall"; }, 30));
    runner_.Seconds(0.6);
    const Tutorial& tutorial = *Manager().Tutorial_;
    ASSERT_TRUE(tutorial.DarkHole);
    // The hole sits on the circle, at the anchor moved by the first step's offset; the finger lies
    // right of and below it, the tip above it.
    const Vec3 c = At(tutorial.circleImg);
    ExpectDimmed(tutorial,
                 {{"right of the hole", c + Vec3{140, -60, 0}},
                  {"the screen's middle", {375, 667, 0}},
                  {"the floor on the right", {600, 900, 0}}},
                 {{"the hole's right part", c + Vec3{105, 0, 0}}, {"the hole's lower part", c + Vec3{0, -105, 0}}});
}

}  // namespace
