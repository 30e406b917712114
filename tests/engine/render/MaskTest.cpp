#include "RenderTest.h"

#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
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
constexpr Color32 kBlack{0, 0, 0, 255};

class MaskTest : public RenderTest {
protected:
    MaskTest() { canvas_.Owner().AddComponent<engine::gui::PointerHitTarget>(); }

    Image& Fill(engine::SceneObject* parent, Color color, Vec2 position, Vec2 size) {
        auto* image = MakeRect("Fill", parent, position, size).Owner().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    static bool IsRed(Color32 p) { return p.r > 200 && p.b < 50; }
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
    auto* mask = view.GetComponent<engine::gui::RectClipMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(At(Render(), 5, 5), kBlack);
    scroll->SetClipsContent(false);
    EXPECT_FALSE(mask->IsEnabledSelf());
    EXPECT_TRUE(IsRed(At(Render(), 5, 5)));
}

}  // namespace
