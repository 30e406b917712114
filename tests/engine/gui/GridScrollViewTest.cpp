/*
 * Checks a scrolling grid that keeps cell objects just for the lines in view and rebinds them to
 * other items as the offset moves. MakeGrid builds the view, content and template, hands them over
 * as settings, then initializes the grid before giving it items. The tests move the offset
 * directly, through the scroll view or by a timed scroll, and compare the items shown, the cells
 * made and the fills recorded with line arithmetic.
 */
#include "engine/gui/GridScrollView.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "GuiTest.h"

using engine::SceneObject;
using engine::Vec2;
using engine::gui::Axis;
using engine::gui::GridAdapter;
using engine::gui::GridCell;
using engine::gui::GridSettings;
using engine::gui::LayoutRect;

namespace {

// The least a cell needs here: its root serves as its views, since the tests look at item indexes
// and placement, not at content.
class TestCell : public GridCell {
protected:
    void CollectViews() override { views_ = Root(); }
};

// Records every fill: which cell showed which item.
class TestGrid : public GridAdapter<TestCell> {
public:
    using GridAdapter::GridAdapter;
    // In the order the fills happened. Tests clear it before the step they measure, as earlier
    // fills would be counted too.
    std::vector<std::pair<TestCell*, int>> fills;

protected:
    void UpdateCellViewsHolder(TestCell& cell) override { fills.emplace_back(&cell, cell.ItemIndex()); }
};

// Unless a test sets cellsPerLine, a line holds one cell, so item n starts at n * 50 and 400 / 50
// = 8 lines fill the view.
class GridScrollViewTest : public gui_test::GuiTest {
protected:
    // A 300 x 400 view over cells of 100 x 50.
    TestGrid& MakeGrid(GridSettings settings, int items) {
        LayoutRect& view = MakeRect("list", nullptr, {300, 400});
        LayoutRect& content = MakeRect("content", &view.Owner());
        LayoutRect& cellTemplate = MakeRect("template", &view.Owner(), {100, 50});
        settings.viewport = &view;
        settings.content = &content;
        settings.cellTemplate = &cellTemplate;
        // Counts each cell object created, which lets tests tell reuse from creation. The lambda
        // captures the fixture, so the count covers every grid a test makes.
        settings.makeCell = [this](const LayoutRect&, SceneObject& parent) {
            ++made_;
            SceneObject* cell = SceneObject::Create("cell", &parent);
            cell->AddComponent<LayoutRect>();
            return cell;
        };
        auto* grid = view.Owner().AddComponent<TestGrid>(std::move(settings));
        // Must come before ResetItems, which throws std::logic_error on a grid that hasn't been
        // initialized.
        grid->Initialize();
        grid->ResetItems(items);
        return *grid;
    }

    static std::vector<int> ShownItems(const TestGrid& grid) {
        std::vector<int> items;
        for (GridCell* cell : grid.VisibleCells()) items.push_back(cell->ItemIndex());
        return items;
    }
    static std::vector<int> Range(int first, int end) {
        std::vector<int> items;
        for (int i = first; i < end; ++i) items.push_back(i);
        return items;
    }
    int made_ = 0;
};

TEST_F(GridScrollViewTest, MakesOnlyTheCellsInViewAndReusesThemWhenScrolled) {
    TestGrid& grid = MakeGrid({}, 151);
    EXPECT_EQ(ShownItems(grid), Range(0, 8));
    EXPECT_EQ(made_, 8);

    grid.SetScrollOffset(25);
    EXPECT_EQ(ShownItems(grid), Range(0, 9)) << "a line half out of view still shows";
    EXPECT_EQ(made_, 9);

    grid.fills.clear();
    grid.SetScrollOffset(1010);
    EXPECT_EQ(ShownItems(grid), Range(20, 29));
    EXPECT_EQ(made_, 9) << "every cell was reused";
    ASSERT_EQ(grid.fills.size(), 9u);
    for (auto [cell, item] : grid.fills) EXPECT_EQ(cell->ItemIndex(), item);
    EXPECT_EQ(grid.fills.front().second, 20);
}

TEST_F(GridScrollViewTest, LineEndingAtTheViewsEdgeIsOutOfView) {
    TestGrid& grid = MakeGrid({}, 151);
    grid.SetScrollOffset(50);
    EXPECT_EQ(ShownItems(grid), Range(1, 9));
    grid.SetScrollOffset(grid.MaxScrollOffset());
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), 151 * 50 - 400);
    EXPECT_EQ(ShownItems(grid), Range(143, 151));
}

TEST_F(GridScrollViewTest, LaysCellsOutInLinesWithPaddingAndSpacing) {
    GridSettings settings;
    settings.cellsPerLine = 3;
    settings.spacing = {10, 20};
    // The first number shifts the cells right by 7 and the third shifts them down by 5.
    settings.padding = {7, 0, 5, 0};
    TestGrid& grid = MakeGrid(std::move(settings), 40);
    EXPECT_EQ(ShownItems(grid), Range(0, 18)) << "rows start at 5, 75, ... 355, all before 400";

    const GridCell& fifth = *grid.VisibleCells()[4];
    EXPECT_EQ(fifth.Root()->Size(), (Vec2{100, 50}));
    EXPECT_EQ(fifth.Root()->AnchoredPosition(), (Vec2{7 + 110 + 50, -(5 + 70) - 25})) << "row 1, column 1, by its pivot";
    // 40 items in threes need 14 lines, the last one part full, with 13 gaps between them: 5 + 700
    // + 260 - 400 = 565.
    EXPECT_FLOAT_EQ(grid.MaxScrollOffset(), 5 + 14 * 50 + 13 * 20 - 400.0f);
}

TEST_F(GridScrollViewTest, HorizontalGridScrollsAlongColumns) {
    GridSettings settings;
    settings.scrollAxis = Axis::Horizontal;
    settings.cellsPerLine = 2;
    // With two cells to a column, items run down a column before moving to the next, so 20 items
    // make 10 columns.
    TestGrid& grid = MakeGrid(std::move(settings), 20);
    EXPECT_EQ(ShownItems(grid), Range(0, 6)) << "three columns of 100 fill the 300 wide view";
    EXPECT_FALSE(grid.Scroll()->Vertical());

    // Spans 150 to 450, which touches columns 1 to 4 and so items 2 to 9.
    grid.SetScrollOffset(150);
    EXPECT_EQ(ShownItems(grid), Range(2, 10));
    EXPECT_EQ(grid.Settings().content->AnchoredPosition(), (Vec2{-150, 0}));
    EXPECT_EQ(grid.VisibleCells()[1]->Root()->AnchoredPosition(), (Vec2{150, -75})) << "item 3: column 1, row 1";
}

TEST_F(GridScrollViewTest, ScrollViewMovesRefreshTheCells) {
    TestGrid& grid = MakeGrid({}, 151);
    // Moves the content behind the grid's back. Content shifted up by 500 equals an offset of 500,
    // and the grid picks it up within the next frame.
    grid.Scroll()->SetContentPosition({0, 500});
    runner_.Frames(1);
    EXPECT_EQ(ShownItems(grid), Range(10, 18));
}

TEST_F(GridScrollViewTest, ResetRefillsTheCellsInViewAndKeepsTheOffsetInRange) {
    TestGrid& grid = MakeGrid({}, 151);
    grid.SetScrollOffset(2000);
    grid.fills.clear();
    // The item count is unchanged, yet the data may not be, so cells that already show the right
    // index are filled again.
    grid.ResetItems(151);
    EXPECT_EQ(grid.fills.size(), 8u) << "every cell in view is filled anew";

    // Ten lines are 500 long and leave 500 - 400 = 100 to scroll, so the offset of 2000 is pulled
    // back to 100.
    grid.ResetItems(10);
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), 100);
    EXPECT_EQ(ShownItems(grid), Range(2, 10));
    grid.ResetItems(0);
    EXPECT_TRUE(grid.VisibleCells().empty());
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), 0);
    EXPECT_THROW(grid.ResetItems(-1), std::invalid_argument);
}

TEST_F(GridScrollViewTest, SmoothScrollBringsTheItemToTheAskedPartOfTheView) {
    TestGrid& grid = MakeGrid({}, 151);
    // 0.15 seconds are nine frames at 60 a second: three frames land partway and thirteen are past
    // the end. The target is 40 * 50 less half of the 400 high view, 1800.
    EXPECT_TRUE(grid.SmoothScrollTo(40, 0.15f, 0.5f));
    EXPECT_FALSE(grid.SmoothScrollTo(80, 0.15f, 0.5f)) << "one already runs";
    runner_.Frames(3);
    float halfway = grid.ScrollOffset();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1800);
    runner_.Frames(10);
    EXPECT_FALSE(grid.IsSmoothScrolling());
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), 40 * 50 - 200) << "the item's leading edge at the middle of the view";
    EXPECT_EQ(ShownItems(grid).front(), 36);

    // A duration of zero takes effect at once, without a frame. Item 150 starts at 7500, but the
    // content allows no more than 7550 - 400 = 7150.
    EXPECT_TRUE(grid.SmoothScrollTo(150, 0, 0, true));
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), grid.MaxScrollOffset()) << "as far as the content allows";
    EXPECT_THROW(grid.SmoothScrollTo(151, 0.1f), std::out_of_range);
}

TEST_F(GridScrollViewTest, CellDestroyedFromOutsideIsReplaced) {
    TestGrid& grid = MakeGrid({}, 151);
    // The grid isn't told about this. The following reset must notice the lost cell and make one
    // more, hence nine made but eight held.
    grid.VisibleCells()[3]->Root()->Owner().Destroy();
    runner_.Frames(1);
    grid.ResetItems(151);
    EXPECT_EQ(ShownItems(grid), Range(0, 8));
    EXPECT_EQ(made_, 9);
    EXPECT_EQ(grid.CellCount(), 8u);
}

TEST_F(GridScrollViewTest, InitializeNeedsItsSettings) {
    LayoutRect& view = MakeRect("list", nullptr, {300, 400});
    auto* grid = view.Owner().AddComponent<TestGrid>();
    EXPECT_THROW(grid->Initialize(), std::logic_error);
    EXPECT_THROW(grid->ResetItems(3), std::logic_error);
}

}  // namespace
