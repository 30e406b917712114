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
#include "lobby/LobbySceneManager.h"
#include "lobby/Tutorial.h"

namespace {

using engine::Vec3;
using engine::render::FrameBuffer;

// The lobby at step 6 of a first run, drawn: the tutorial's overlay dims the view around its hole.
class TutorialOverlay : public lobby_test::LobbyFixture {
protected:
    void SetUp() override {
        engine::render::UiShaders::Register();
        Boot();
        inGame_ = true;
        GlobalData& player = Player();
        player.IsFinishGuidance(false);
        player.GuidanecPro(1);
        player.SetLevelIndex(101, 3);
        player.SetLevelIndex(102, 0);
        ReloadLobby();
        runner_.Seconds(0.6);  // the circle has reached step 6's anchor
    }

    static Tutorial& Lobby() { return *LobbySceneManager::Ins()->Tutorial_; }
    static Vec3 Circle() { return Lobby().circleImg->GetTransform().Position(); }

    // A point of the screen in pixels from its bottom-left, offset from a world position (a world
    // unit is a screen pixel in the lobby).
    struct Point {
        std::string what;
        Vec3 at;
    };
    static FrameBuffer Draw() {
        FrameBuffer frame(engine::gui::Screen::Width(), engine::gui::Screen::Height());
        engine::render::SceneRenderer::Render(frame);
        return frame;
    }
    static int Brightness(const FrameBuffer& frame, Vec3 at) {
        const engine::gui::Color32 p =
            frame.Pixel(static_cast<int>(at.x), frame.Height() - 1 - static_cast<int>(at.y));
        return p.r + p.g + p.b;
    }

    // Draws the screen with the overlay and once more with its renderer off, and checks that each
    // point is half as bright in the first (dimmed) or the same in both (clear).
    static void ExpectDimmed(const std::vector<Point>& dimmed, const std::vector<Point>& clear) {
        engine::gui::MeshRenderer& renderer = *Lobby().DarkHole->GetComponent<engine::gui::MeshRenderer>();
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
};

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

}  // namespace
