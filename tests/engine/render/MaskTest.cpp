/*
 * Checks that rectangle masks, scroll views and stencil masks hide what lies outside them. The
 * tests put a red rectangle as large as the screen under the masks, so whether it shows at a pixel
 * depends on the masks alone; the nested cases also compare the pixels with the first object hit,
 * which must follow the same clipping. Masks are then switched off or changed and the screen is
 * rendered again, to see that the old clipping does not linger.
 */
#include "RenderTest.h"

#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Material.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/ScrollView.h"

namespace {

using engine::Vec2;
using engine::gui::Color;
using engine::gui::Color32;
using engine::gui::Image;
using render_test::At;
using render_test::RenderTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color32 kBlack{0, 0, 0, 255};

class MaskTest : public RenderTest {
protected:
    // The canvas_ member is initialised before this body runs. The hit target on the canvas is
    // what lets the hit tester find the objects under it.
    MaskTest() { canvas_.Owner().AddComponent<engine::gui::PointerHitTarget>(); }

    Image& Fill(engine::SceneObject* parent, Color color, Vec2 position, Vec2 size) {
        auto* image = MakeRect("Fill", parent, position, size).Owner().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    static bool IsRed(Color32 p) { return p.r > 200 && p.g < 50 && p.b < 50; }
    static bool IsBlue(Color32 p) { return p.b > 200 && p.r < 50; }
    static bool IsGreen(Color32 p) { return p.g > 200 && p.r < 50; }
    // A stencil mask over a rectangle whose graphic is a plain image of the colour.
    engine::gui::Mask& MakeMask(engine::SceneObject* parent, Vec2 position, Vec2 size, bool show) {
        Image& image = Fill(parent, kBlue, position, size);
        auto* mask = image.Owner().AddComponent<engine::gui::Mask>();
        mask->SetShowMaskGraphic(show);
        return *mask;
    }
    // The object hit first at a screen point, or null.
    static engine::SceneObject* TopHit(Vec2 point) {
        auto hits = engine::gui::HitTester::HitAll(point);
        return hits.empty() ? nullptr : hits.front().object.Get();
    }

    engine::gui::Canvas& canvas_ = MakeCanvas("Canvas");
};

TEST_F(MaskTest, NestedClipMasksHideAndUnhitWhatLiesOutsideTheirOverlap) {
    auto& outer = MakeRect("Outer", &canvas_.Owner(), {10, 10}, {100, 80});
    outer.Owner().AddComponent<engine::gui::RectClipMask>();
    auto& inner = MakeRect("Inner", &outer.Owner(), {50, 0}, {100, 40});
    auto* innerMask = inner.Owner().AddComponent<engine::gui::RectClipMask>();
    // The masks cover x 10 to 110, y 10 to 90 and x 60 to 160, y 10 to 50, so they share x 60 to
    // 110, y 10 to 50. The child's offset undoes the inner mask's corner at (60, 10), so it starts
    // at (0, 0) and fills the screen.
    Image& child = Fill(&inner.Owner(), kRed, {-60, -10}, {kWidth, kHeight});
    struct Case {
        Vec2 point;
        bool shown;
        const char* what;
    };
    const Case cases[] = {
        {{60, 10}, true, "inside both masks"},
        {{109, 49}, true, "the last pixel inside both"},
        {{59, 10}, false, "left of the inner mask"},
        {{110, 10}, false, "right of the outer mask"},
        {{60, 50}, false, "above the inner mask"},
        {{60, 5}, false, "below both"},
    };
    engine::render::FrameBuffer frame = Render();
    for (const Case& c : cases) {
        int x = static_cast<int>(c.point.x);
        int y = static_cast<int>(c.point.y);
        EXPECT_EQ(IsRed(At(frame, x, y)), c.shown) << c.what;
        // Half a pixel is added to hit the pixel's middle: pixel 109 runs from 109 to 110, and
        // 109.5 is clearly inside the edge at 110.
        EXPECT_EQ(TopHit(c.point + Vec2{0.5f, 0.5f}) == &child.Owner(), c.shown) << c.what;
    }

    innerMask->SetEnabled(false);
    frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 10, 89)));
    EXPECT_EQ(At(frame, 9, 10), kBlack);
    EXPECT_EQ(TopHit({10.5f, 89.5f}), &child.Owner());
    EXPECT_EQ(TopHit({9.5f, 10.5f}), nullptr);
}

TEST_F(MaskTest, AScrollViewClipsThroughAMaskOnItsViewport) {
    auto& view = MakeRect("View", &canvas_.Owner(), {10, 10}, {50, 50});
    auto* scroll = view.Owner().AddComponent<engine::gui::ScrollView>();
    Fill(&view.Owner(), kRed, {-10, -10}, {kWidth, kHeight});
    // The test adds no mask itself; the scroll view brings one, and the switch below turns that
    // same mask off without removing it.
    auto* mask = view.GetComponent<engine::gui::RectClipMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(At(Render(), 5, 5), kBlack);
    scroll->SetClipsContent(false);
    EXPECT_FALSE(mask->IsEnabledSelf());
    EXPECT_TRUE(IsRed(At(Render(), 5, 5)));
}

TEST_F(MaskTest, AStencilMaskShowsWhatIsBeneathItOnlyWhereItsGraphicDraws) {
    engine::gui::Mask& mask = MakeMask(&canvas_.Owner(), {10, 10}, {100, 80}, true);
    auto* shape = mask.GetComponent<Image>();
    shape->SetType(engine::gui::ImageType::Filled);
    shape->SetFillMethod(engine::gui::FillMethod::Horizontal);
    // Half of the 100 wide shape is x 10 to 60, so x 30 is on the shape and x 80 is inside the
    // rectangle but off the shape.
    shape->SetFillAmount(0.5f);
    Fill(&mask.Owner(), kRed, {-10, -10}, {kWidth, kHeight});
    Image& after = Fill(&canvas_.Owner(), kGreen, {120, 10}, {30, 30});
    engine::render::FrameBuffer frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 30, 50)));    // inside the filled half
    EXPECT_EQ(At(frame, 80, 50), kBlack);     // inside the rectangle, outside the shape
    EXPECT_EQ(At(frame, 5, 5), kBlack);       // outside the mask
    EXPECT_TRUE(IsGreen(At(frame, 130, 20))); // drawn after the mask: not masked

    mask.SetShowMaskGraphic(false);
    shape->SetFillAmount(1);
    Fill(&mask.Owner(), kRed, {0, 0}, {0, 0}).Owner().SetActive(false);
    after.SetColor(kRed);
    frame = Render();
    // The mask's graphic is no longer drawn but still shapes the mask, and now that it is full, x
    // 80 shows the child.
    EXPECT_TRUE(IsRed(At(frame, 80, 50)));
    mask.GetComponent<Image>()->SetColor({0, 0, 1, 0});  // a shape of no opacity shows nothing
    EXPECT_EQ(At(Render(), 80, 50), kBlack);
}

TEST_F(MaskTest, NestedStencilMasksShowTheOverlapAndHideTheirGraphicsWhenAsked) {
    engine::gui::Mask& outer = MakeMask(&canvas_.Owner(), {10, 10}, {100, 80}, false);
    engine::gui::Mask& inner = MakeMask(&outer.Owner(), {50, 0}, {100, 40}, false);
    Image& child = Fill(&inner.Owner(), kRed, {-60, -10}, {kWidth, kHeight});
    struct Case {
        Vec2 point;
        bool shown;
        const char* what;
    };
    const Case cases[] = {
        {{60, 10}, true, "inside both"},
        {{109, 49}, true, "the last pixel inside both"},
        {{115, 20}, false, "inside the inner mask only"},
        {{30, 20}, false, "inside the outer mask only"},
        {{60, 55}, false, "above the inner mask"},
    };
    engine::render::FrameBuffer frame = Render();
    for (const Case& c : cases) {
        EXPECT_EQ(IsRed(At(frame, static_cast<int>(c.point.x), static_cast<int>(c.point.y))), c.shown) << c.what;
        EXPECT_EQ(TopHit(c.point + Vec2{0.5f, 0.5f}) == &child.Owner(), c.shown) << c.what;
    }
    // The depth counts the enabled masks above a graphic. A mask's own graphic does not count its
    // own mask, so the inner image is at 1.
    EXPECT_EQ(child.StencilDepth(), 2);
    EXPECT_EQ(inner.GetComponent<Image>()->StencilDepth(), 1);
    auto material = child.MaterialForRendering();
    // Two masks need two bits, 1 + 2 = 3: the child is drawn where both are set, and the read mask
    // leaves out the higher bits.
    EXPECT_EQ(material->GetFloat("_Stencil"), 3);
    EXPECT_EQ(material->GetFloat("_StencilReadMask"), 3);
    EXPECT_EQ(child.MaterialForRendering(), material) << "an unchanged screen makes no new material";

    outer.SetEnabled(false);
    frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 115, 20)));
    EXPECT_TRUE(IsBlue(At(frame, 30, 20))) << "a disabled mask's graphic draws as any other";
    EXPECT_EQ(child.StencilDepth(), 1);
}

}  // namespace
