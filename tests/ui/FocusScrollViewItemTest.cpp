/*
 * Checks how a focus element scrolls its view until it is visible, and how scroll-view buttons
 * rate each other as neighbours. The first fixture works in layout units: an item compares its
 * edges with the view, sets a target for the content, and later frames glide the content there.
 * Focusing a button starts that glide on its item, and losing the focus stops it. The second
 * fixture places buttons in world units and compares search scores. Items and buttons need a frame
 * after creation to find their partners, unless the test assigns these itself.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "FocusTest.h"
#include "engine/gui/ScrollView.h"
#include "support/LogCapture.h"
#include "ui/focus/FocusScrollViewButton.h"
#include "ui/focus/FocusScrollViewFix.h"
#include "ui/focus/FocusScrollViewItem.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::gui::LayoutRect;
using engine::gui::ScrollView;
using ZOdirid::Focus::FocusScrollViewButton;
using ZOdirid::Focus::FocusScrollViewFix;
using ZOdirid::Focus::FocusScrollViewItem;
using ZOdirid::Focus::FocusItem;

namespace {

// A vertical scroll view 400 high whose content hangs from its top edge (pivot y = 1) at y = 0.
class FocusScrollViewItemTest : public focus_test::FocusTest {
protected:
    void SetUp() override {
        SceneObject* viewObject = SceneObject::Create("View");
        viewObject->AddComponent<LayoutRect>()->SetSizeDelta({300, 400});
        view_ = viewObject->AddComponent<ScrollView>();
        view_->SetHorizontal(false);
        // With free movement and no inertia the view neither pulls the content back nor lets it
        // drift on, so a change of position comes from the item. The target of -50 below would
        // otherwise lie beyond the content's edge.
        view_->SetMovementType(ScrollView::Movement::Unrestricted);
        view_->SetInertia(false);
        content_ = &Rect("Content", viewObject, {300, 1000}, {0.5f, 1}, {0, 0});
        view_->SetContent(content_);
    }

    static LayoutRect& Rect(const char* name, SceneObject* parent, Vec2 size, Vec2 pivot, Vec2 position) {
        auto* rect = SceneObject::Create(name, parent)->AddComponent<LayoutRect>();
        rect->SetSizeDelta(size);
        rect->SetPivot(pivot);
        rect->GetTransform().SetLocalPosition({position.x, position.y, 0});
        return *rect;
    }

    // An element 100 x 50 of the content, centred at height y.
    FocusScrollViewItem& Element(float y) {
        return *Rect("Element", &content_->Owner(), {100, 50}, {0.5f, 0.5f}, {0, y}).Owner().AddComponent<FocusScrollViewItem>();
    }

    float ContentY() const { return content_->GetTransform().LocalPosition().y; }

    ScrollView* view_ = nullptr;
    LayoutRect* content_ = nullptr;
};

// The view shows heights 0 down to -400 and an element reaches 25 either way from its centre.
// Centre 25 has its top at 50, so the content goes down by 50; centre -425 has its bottom at -450,
// so it goes up by 50. Centre -200 spans -175 to -225 and needs no move.
TEST_F(FocusScrollViewItemTest, TheContentMovesJustFarEnoughToShowTheElement) {
    struct Case {
        const char* what;
        float centre;
        float target;
    };
    const Case cases[] = {
        {"top at 50, above the view", 25, -50},
        {"bottom at -450, below the view", -425, 50},
        {"inside the view", -200, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the same position, since the previous glide has left the content
        // elsewhere.
        content_->GetTransform().SetLocalPosition({0, 0, 0});
        FocusScrollViewItem& item = Element(c.centre);
        runner_.Frames(1);
        item.UpdatePos();
        EXPECT_FLOAT_EQ(item.targetPos.y, c.target) << c.what;
        // Holds for the element inside the view too: the item is allowed to move even when its
        // target equals the present position.
        EXPECT_TRUE(item.IsCanMove());
        runner_.Seconds(1);
        EXPECT_NEAR(ContentY(), c.target, 0.05f) << c.what;
        // Stopped before it is destroyed, so that this item cannot go on pulling the content
        // during the next case.
        item.SetIsCanMove(false);
        item.Owner().Destroy();
    }
}

// No scroll view is found above the element, so UpdatePos has to leave movement off instead of
// working out a target.
TEST_F(FocusScrollViewItemTest, WithoutAScrollViewNothingMoves) {
    SceneObject* loose = SceneObject::Create("Loose");
    loose->AddComponent<LayoutRect>();
    auto* item = loose->AddComponent<FocusScrollViewItem>();
    runner_.Frames(1);
    item->UpdatePos();
    EXPECT_FALSE(item->IsCanMove());
}

TEST_F(FocusScrollViewItemTest, AFixMovesTheOriginToItsTopLeftCorner) {
    // The pivot (0, 1) makes the position the top left corner: 200 x 100 at (100, -200) reaches
    // right to 300 and down to -300.
    LayoutRect& fixRect = Rect("Fix", &content_->Owner(), {200, 100}, {0, 1}, {100, -200});
    auto* fix = fixRect.Owner().AddComponent<FocusScrollViewFix>();
    EXPECT_FLOAT_EQ(fix->LeftX(), 100);
    EXPECT_FLOAT_EQ(fix->TopY(), -200);
    EXPECT_FLOAT_EQ(fix->RightX(), 300);
    EXPECT_FLOAT_EQ(fix->BottomY(), -300);

    // The cell's edges are its own offsets added to the fix's corner: left 100 + 10 = 110, right
    // 110 + 20 = 130, top -200 + 0, bottom -200 - 20 = -220.
    LayoutRect& cell = Rect("Cell", &fixRect.Owner(), {20, 20}, {0, 1}, {10, 0});
    auto* item = cell.Owner().AddComponent<FocusScrollViewItem>();
    runner_.Frames(1);
    EXPECT_EQ(item->mViewFix.Get(), fix) << "found above the element";
    EXPECT_FLOAT_EQ(item->LeftX(), 110);
    EXPECT_FLOAT_EQ(item->RightX(), 130);
    EXPECT_FLOAT_EQ(item->TopY(), -200);
    EXPECT_FLOAT_EQ(item->BottomY(), -220);
}

TEST_F(FocusScrollViewItemTest, FocusingAButtonScrollsItsItemUntilTheFocusLeaves) {
    FocusScrollViewItem& item = Element(25);
    auto& button = *item.Owner().AddComponent<FocusScrollViewButton>();
    runner_.Frames(1);
    ASSERT_EQ(button.mItem.Get(), &item);
    // The focus is given directly, which works although navigation has not been switched on in
    // this fixture.
    Manager().Focus(&button);
    EXPECT_TRUE(item.IsCanMove());
    runner_.Frames(1);
    // Centre 25 gives the target -50. At a rate of 8 per second, a frame of 1/60 s covers 8/60 of
    // it, about -6.67.
    EXPECT_NEAR(ContentY(), -50.0f / 60 * 8, 1e-3f) << "one frame of the glide";
    Manager().Focus(nullptr);
    EXPECT_FALSE(item.IsCanMove());
}

// Scroll-view buttons in world units: the searching one, and the view items' columns.
class FocusScrollViewButtonTest : public focus_test::FocusTest {
protected:
    FocusScrollViewButton& Button(const char* name, Vec2 position, SceneObject* column) {
        auto& button = MakeItem<FocusScrollViewButton>(name, nullptr, position);
        // The item is assigned by hand and lives on its own object, so the column is its parent
        // while the buttons themselves have none. A null column leaves the button without an item.
        if (column) button.mItem = SceneObject::Create(std::string(name) + "Item", column)->AddComponent<FocusScrollViewItem>();
        return button;
    }

    // The initialisers create scene objects, which works because the base class has set up the
    // engine before they run.
    SceneObject* columnA_ = SceneObject::Create("ColumnA");
    SceneObject* columnB_ = SceneObject::Create("ColumnB");
};

// Both candidates lie at the same spot, distance 1 straight down, and score 1 + 1 = 2 before the
// bonus. The other column is listed first and would win a tie, so the 1000 has to be what decides.
TEST_F(FocusScrollViewButtonTest, TheSameColumnEarnsThousandAndTheThresholdIsFixed) {
    FocusScrollViewButton& self = Button("Self", {0, 0}, columnA_);
    FocusScrollViewButton& otherColumn = Button("OtherColumn", {0, -1}, columnB_);
    FocusScrollViewButton& sameColumn = Button("SameColumn", {0, -1.0f}, columnA_);
    const Vec3 down{0, -1, 0};
    EXPECT_EQ(self.Search(down, {&otherColumn, &sameColumn}), &sameColumn);
    EXPECT_NEAR(*self.Score(down, sameColumn), 1002.0f, 1e-4f);
    EXPECT_NEAR(*self.Score(down, otherColumn), 2.0f, 1e-4f);

    // Puts the point at distance 1, so that its dot product with right is exactly 0.44. A plain
    // element with its threshold of 0.2 would accept it.
    const float y = std::sqrt(1 - 0.44f * 0.44f);
    FocusScrollViewButton& slanted = Button("Slanted", {0.44f, y}, columnA_);
    EXPECT_FALSE(self.Score({1, 0, 0}, slanted)) << "dot 0.44 is skipped whatever Dot says";

    // Without an item there is no column to compare: the score falls back to 1 / 2 + 1 = 1.5 and
    // the log names the button.
    FocusScrollViewButton& lost = Button("Lost", {0, -2}, nullptr);
    testing_support::LogCapture log;
    EXPECT_NEAR(*self.Score(down, lost), 1.5f, 1e-4f);
    EXPECT_EQ(log.Count("FocusScrollViewButton : Lost ViewItem is NULL"), 1);

    // Neither object has a parent, which counts as sharing one. The bonus has no distance limit
    // here: 1 / 2 + 1 + 1500 = 1501.5, whereas a plain element gives a sibling at distance 2 no
    // bonus.
    FocusItem& plainSibling = MakeItem("Plain", nullptr, {2, 0});
    EXPECT_NEAR(*self.Score({1, 0, 0}, plainSibling), 1501.5f, 1e-4f) << "another element sharing the parent: 1500";
}

}  // namespace
