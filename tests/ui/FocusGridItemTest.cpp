/*
 * Checks that focusing a cell of a scrolling list brings its item to the middle of the view. The
 * list refills its cells with other items as it scrolls, so a cell's index has to follow the item
 * it shows at the moment, and CellOf() looks a cell up by that item.
 */
#include "ui/focus/FocusGridItem.h"

#include <any>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "ui/SimpleScroller.h"
#include "ui/focus/FocusManager.h"

using engine::SceneObject;
using engine::gui::GridSettings;
using engine::gui::LayoutRect;
using ZOdirid::Focus::FocusManager;

namespace {

// A full-screen list of 100 items in cells 100 high, each cell a focus element.
class FocusGridItemTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        FocusManager::Ins().SetEnable(true);
        LayoutRect& widget = MakeRect("list", nullptr, {750, 1334});
        GridSettings settings;
        // A view 1334 high shows items 0 to 13 at offset 0, so items 10 and 12 are in view from
        // the start.
        settings.cellTemplate = &MakeRect("template", &widget.Owner(), {750, 100});
        settings.makeCell = [](const LayoutRect&, SceneObject& parent) {
            SceneObject* cell = SceneObject::Create("cell", &parent);
            cell->AddComponent<LayoutRect>();
            cell->AddComponent<FocusGridItem>()->OnGetFocus = [] { ADD_FAILURE() << "a grid cell raises no focus callback"; };
            return cell;
        };
        scroller_ = widget.Owner().AddComponent<SimpleScroller>(std::move(settings));
        scroller_->SetDatas(std::make_shared<SimpleScroller::List>(100, std::any(0)));
        runner_.Frames(1);
    }

    // Works for items in view; after a scroll the same cell may show another item.
    FocusGridItem& CellOf(int item) {
        for (engine::gui::GridCell* cell : scroller_->VisibleCells())
            if (cell->ItemIndex() == item) return *cell->Root()->GetComponent<FocusGridItem>();
        // Throwing fails the test here instead of letting it go on without a cell.
        throw std::logic_error("no cell in view shows that item");
    }

    SimpleScroller* scroller_ = nullptr;
};

TEST_F(FocusGridItemTest, FocusingACellScrollsItsItemToTheMiddleOfTheView) {
    FocusGridItem& cell = CellOf(10);
    EXPECT_EQ(cell.index, 10) << "the list's fill gives the item index";
    EXPECT_EQ(cell.scroller.Get(), scroller_);
    FocusManager::Ins().Focus(&cell);
    runner_.Seconds(0.5);
    // 1000 - 667 = 333, which puts the start of item 10, not its centre, at the middle.
    EXPECT_FLOAT_EQ(scroller_->ScrollOffset(), 10 * 100 - 1334 * 0.5f);
    for (engine::gui::GridCell* visible : scroller_->VisibleCells())
        EXPECT_EQ(visible->Root()->GetComponent<FocusGridItem>()->index, visible->ItemIndex()) << "refilled cells";
}

TEST_F(FocusGridItemTest, ACellWhoseItemIsGoneScrollsNowhere) {
    // Looked up while the item is still shown, before the list is cleared.
    FocusGridItem& cell = CellOf(12);
    scroller_->ClearActive();
    FocusManager::Ins().Focus(&cell);
    runner_.Seconds(0.5);
    // Scrolling to item 12 would have given 1200 - 667 = 533.
    EXPECT_EQ(scroller_->ScrollOffset(), 0);
}

}  // namespace
