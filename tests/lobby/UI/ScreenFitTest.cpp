/*
 * Checks how a canvas is fitted to screens of different shapes and safe areas. `Fit` sets the
 * simulated screen, builds an inactive canvas with its rects and bars, activates it and runs two
 * frames; the tests then read the sizes, positions and active states left behind. The screen is
 * static state, so it is set before the canvas wakes. Tests that fit several screens destroy the
 * old canvas and run a frame before building the next.
 */
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "lobby/LobbyTest.h"
#include "lobby/UI/FullScreen.h"
#include "lobby/UI/ScreenFit.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;
using engine::gui::LayoutRect;

constexpr float kTolerance = 0.01f;

// A canvas of reference resolution 750 × 1334 with a fitted game area, its four bars and a safe area.
class ScreenFitTest : public lobby_test::LobbyTest {
protected:
    UI::ScreenFit& Fit(int width, int height, std::optional<engine::gui::Rect> safe = std::nullopt, bool bottomMargin = true) {
        engine::gui::Screen::SetSize(width, height);
        if (safe) engine::gui::Screen::SetSafeArea(*safe);
        SceneObject* canvas = SceneObject::Create("Canvas");
        // Inactive while it is put together, so the fit does not start with unset rects;
        // `SetActive(true)` below comes after the last field is assigned.
        canvas->SetActive(false);
        auto* fit = canvas->AddComponent<UI::ScreenFit>();
        fit->Canvas = canvas->AddComponent<engine::gui::Canvas>();
        fit->BottomMargin = bottomMargin;
        fit->GameArea = Rect("GameArea", canvas);
        // A child of the game area, so the safe area's anchored position is relative to the game
        // area and not to the canvas.
        fit->SafeArea = Rect("SafeArea", &fit->GameArea->Owner());
        fit->TopEdge = Edge("TopEdge", canvas, {0, 1}, {1, 1}, {0.5f, 1});
        fit->BottomEdge = Edge("BottomEdge", canvas, {0, 0}, {1, 0}, {0.5f, 0});
        fit->LeftEdge = Edge("LeftEdge", canvas, {0, 0}, {0, 1}, {0, 0.5f});
        fit->RightEdge = Edge("RightEdge", canvas, {1, 0}, {1, 1}, {1, 0.5f});
        canvas->SetActive(true);
        runner_.Frames(2);
        return *fit;
    }
    static LayoutRect* Rect(const char* name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<LayoutRect>();
        return LayoutRect::Of(*object);
    }
    // A bar along one edge, growing inwards from it, as the lobby's canvas has them.
    static LayoutRect* Edge(const char* name, SceneObject* parent, engine::Vec2 min, engine::Vec2 max, engine::Vec2 pivot) {
        LayoutRect* edge = Rect(name, parent);
        edge->SetAnchors(min, max);
        edge->SetPivot(pivot);
        edge->SetSizeDelta({0, 0});
        // Bars start hidden, so a bar found active later was switched on by the fit.
        edge->Owner().SetActive(false);
        return edge;
    }
};

TEST_F(ScreenFitTest, GameAreaAndBarsFollowTheScreensAspect) {
    struct Case {
        int width, height;
        float gameW, gameH;
        const char* bars;  // "", "tb" or "lr"
        float bar;
    };
    // The expected sizes follow from limits of 1125:2436 and 3:4. At 1080x2400 one unit is 1080 /
    // 750 = 1.44 pixels, so the canvas is 1666.67 high; the game area stops at 1624 and half the
    // remaining 42.67, rounded up, gives bars of 22. At 1920x1080 the canvas is 2371.56 wide and
    // the game area 1000.5, so the side bars are 686. Exactly 1125x2436 still shows bars, of size
    // 0, while exactly 3:4 shows none.
    for (const Case& c : {Case{1080, 2400, 750, 1624, "tb", 22}, Case{1125, 2436, 750, 1624, "tb", 0},
                          Case{1242, 2688, 750, 1623.19f, "", 0}, Case{1080, 1920, 750.375f, 1334, "", 0},
                          Case{1536, 2048, 1000.5f, 1334, "", 0}, Case{1920, 1080, 1000.5f, 1334, "lr", 686},
                          Case{750, 1334, 750, 1334, "", 0}}) {
        const UI::ScreenFit& fit = Fit(c.width, c.height);
        const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_TRUE(fit.fited) << screen;
        EXPECT_NEAR(fit.GameArea->SizeDelta().x, c.gameW, kTolerance) << screen;
        EXPECT_NEAR(fit.GameArea->SizeDelta().y, c.gameH, kTolerance) << screen;
        const std::string bars = c.bars;
        EXPECT_EQ(fit.TopEdge->Owner().ActiveSelf(), bars == "tb") << screen;
        EXPECT_EQ(fit.BottomEdge->Owner().ActiveSelf(), bars == "tb") << screen;
        EXPECT_EQ(fit.LeftEdge->Owner().ActiveSelf(), bars == "lr") << screen;
        EXPECT_EQ(fit.RightEdge->Owner().ActiveSelf(), bars == "lr") << screen;
        // A shown bar lies on its edge of the screen (an overlay canvas's world units are pixels).
        if (bars == "tb") {
            EXPECT_NEAR(fit.TopEdge->Size().y, c.bar, kTolerance) << screen;
            // Corner 1 is the upper left, 0 the lower left and 2 the upper right, so these checks
            // catch a bar of the right size on the wrong side.
            EXPECT_NEAR(fit.TopEdge->WorldCorners()[1].y, c.height, kTolerance) << screen;
            EXPECT_NEAR(fit.BottomEdge->WorldCorners()[0].y, 0, kTolerance) << screen;
        }
        if (bars == "lr") {
            EXPECT_NEAR(fit.LeftEdge->Size().x, c.bar, kTolerance) << screen;
            EXPECT_NEAR(fit.LeftEdge->WorldCorners()[0].x, 0, kTolerance) << screen;
            EXPECT_NEAR(fit.RightEdge->WorldCorners()[2].x, c.width, kTolerance) << screen;
        }
        fit.Owner().Destroy();
        runner_.Frames(1);
    }
}

TEST_F(ScreenFitTest, ASafeAreaBelowTheReferenceIsLaidOutAtItAndScaledDown) {
    // One pixel is 1334 / 1920 = 0.69479 units, so the 1820 pixel high safe area is 1264.52 units,
    // less than the reference 1334. The rect keeps a height of 1334 and is scaled by 1264.52 /
    // 1334 = 0.94792; its width grows to 750.375 / 0.94792 = 791.60 so that it still spans the
    // screen once scaled. Its centre lies at 910 pixels, 50 below the middle, which is -34.74
    // units.
    const UI::ScreenFit& fit = Fit(1080, 1920, engine::gui::Rect{0, 0, 1080, 1820});
    const LayoutRect& safe = *fit.SafeArea;
    EXPECT_NEAR(safe.AnchoredPosition().x, 0, kTolerance);
    EXPECT_NEAR(safe.AnchoredPosition().y, -34.74f, kTolerance);
    EXPECT_NEAR(safe.Owner().GetTransform().LocalScale().x, 0.94792f, 1e-4f);
    EXPECT_NEAR(safe.SizeDelta().x, 791.60f, kTolerance);
    EXPECT_NEAR(safe.SizeDelta().y, 1334, kTolerance);
}

TEST_F(ScreenFitTest, WithoutBottomMarginOnlyTheTopInsetApplies) {
    for (bool margin : {true, false}) {
        const UI::ScreenFit& fit = Fit(1080, 1920, engine::gui::Rect{0, 100, 1080, 1720}, margin);
        const engine::gui::Rect r = fit.GetSafeAreaRect(1334.0f / 1920, fit.GameArea->LocalRect());
        // The rect is measured from the screen's centre: the top edge at pixel 1820 is 860 above
        // 960, or 597.52 units. Without the bottom margin the lower edge falls to the game area's
        // own bottom, -1334 / 2 = -667, instead of -597.52.
        EXPECT_NEAR(r.YMax(), (1820 - 960) * 1334.0f / 1920, kTolerance) << margin;
        EXPECT_NEAR(r.YMin(), margin ? (100 - 960) * 1334.0f / 1920 : -667, kTolerance) << margin;
        fit.Owner().Destroy();
        runner_.Frames(1);
    }
}

TEST_F(ScreenFitTest, ASafeAreaMissingTheGameAreaTakesTheGameAreaWithAWarning) {
    testing_support::LogCapture log;
    // The rect starts at x = 2000 on a screen 1080 wide, so the two share no pixels and the
    // fallback is the game area's full width at scale 1.
    const UI::ScreenFit& fit = Fit(1080, 1920, engine::gui::Rect{2000, 0, 100, 100});
    EXPECT_TRUE(log.Contains("the safe area misses the game area"));
    EXPECT_NEAR(fit.SafeArea->SizeDelta().x, 750.375f, kTolerance);
    EXPECT_NEAR(fit.SafeArea->Owner().GetTransform().LocalScale().x, 1, kTolerance);
}

TEST_F(ScreenFitTest, AnUnchangedResizeIsSilentAndAnUnknownSafeAreaWaits) {
    UI::ScreenFit& fit = Fit(1080, 2400);
    // Capturing starts after the first fit, so just the messages of the repeated `Resize` are
    // examined.
    testing_support::LogCapture log;
    fit.Resize();
    EXPECT_FALSE(log.Contains("ScreenFit:"));
    fit.Owner().Destroy();
    runner_.Frames(1);

    // NAN in the width stands for a safe area not known yet; two frames later the fit is still
    // pending.
    UI::ScreenFit& waiting = Fit(1080, 2400, engine::gui::Rect{0, 0, NAN, 100});
    EXPECT_FALSE(waiting.fited);
}

TEST_F(ScreenFitTest, ATallLimitFlatterThanTheWideOneIsLoggedEveryFrameAndNeverFits) {
    engine::gui::Screen::SetSize(1080, 2400);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->SetActive(false);
    auto* fit = canvas->AddComponent<UI::ScreenFit>();
    fit->Canvas = canvas->AddComponent<engine::gui::Canvas>();
    fit->GameArea = Rect("GameArea", canvas);
    for (auto* edge : {&fit->TopEdge, &fit->BottomEdge, &fit->LeftEdge, &fit->RightEdge}) *edge = Rect("Edge", canvas);
    // The limits are swapped and must be set before activation, which is why `Fit` is not used
    // here. As height over width, Tall is 4 / 3 = 1.33 and Wide 2436 / 1125 = 2.17, so the check
    // fails on each of the three frames.
    fit->Tall = {3, 4};
    fit->Wide = {1125, 2436};
    canvas->SetActive(true);
    testing_support::LogCapture log;
    runner_.Frames(3);
    EXPECT_EQ(log.Count("ScreenFit: Tall rate < Wide rate!"), 3);
    EXPECT_FALSE(fit->fited);
}

TEST_F(ScreenFitTest, FullScreenCoversTheGameAreaOrStopsAtTheSafeAreasEdges) {
    UI::ScreenFit& fit = Fit(1080, 1920, engine::gui::Rect{0, 0, 1080, 1820});
    for (bool extendTop : {true, false}) {
        SceneObject* panel = SceneObject::Create("Panel", &fit.Owner());
        panel->AddComponent<LayoutRect>();
        // Inactive until `ExtendToTop` is set, because the size is read right after activation
        // with no frame run in between.
        panel->SetActive(false);
        panel->AddComponent<UI::FullScreen>()->ExtendToTop = extendTop;
        panel->SetActive(true);
        const LayoutRect& rect = *LayoutRect::Of(*panel);
        EXPECT_NEAR(rect.SizeDelta().x, 750.375f, kTolerance) << extendTop;
        // Stopping at the safe area, the panel runs from the game area's bottom, 667 below the
        // centre, to the safe area's top, 1264.52 / 2 - 34.74 = 597.52 above it: 1264.52 in total.
        EXPECT_NEAR(rect.SizeDelta().y, extendTop ? 1334 : 667 + 1264.52f / 2 - 34.74f, 0.05f) << extendTop;
    }
}

}  // namespace
