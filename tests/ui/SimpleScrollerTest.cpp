/*
 * Checks a scrolling list that makes cells just for the rows in view and refills them as it moves.
 * The fixture supplies the widget, a cell template and a factory that counts the cells it makes,
 * so a test can tell reuse from creation. Data reaches the widget as a shared list through
 * SetDatas, and from there each visible cell shows the item at its index. The remaining tests
 * cover the size of the cells, the parts that the widget makes for itself, and lists that change
 * behind its back.
 */
#include "ui/SimpleScroller.h"

#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/Text.h"
#include "framework/DecimalText.h"
#include "ui/MyCell.h"
#include "ui/MyController.h"

using engine::SceneObject;
using engine::Vec2;
using engine::gui::GridSettings;
using engine::gui::LayoutRect;

namespace {

// A full-screen list of 750 x 100 cells: 14 rows are in view at once.
class SimpleScrollerTest : public ui_test::UiTest {
protected:
    // The widget is held by reference and must be bound here. Its height of 1334 over rows of 100
    // gives 13.34, hence 14 rows.
    SimpleScrollerTest() : widget_(MakeRect("list", nullptr, {750, 1334})) {}

    // The demonstration cell: a background image with a title label under it.
    SceneObject* MakeDemoCell(SceneObject& parent) {
        // Counts creations, not refills, which is what the scrolling test relies on.
        ++made_;
        SceneObject* cell = SceneObject::Create("cell", &parent);
        cell->AddComponent<LayoutRect>();
        auto* background = cell->AddComponent<engine::gui::Image>();
        SceneObject* title = SceneObject::Create("title", cell);
        auto* view = cell->AddComponent<MyCell>();
        view->backgroundImage = background;
        view->titleText = title->AddComponent<engine::gui::Text>();
        return cell;
    }

    // The factory captures the fixture, so the scroller must not ask for cells after the fixture
    // is gone.
    SimpleScroller& MakeScroller(LayoutRect& cellTemplate) {
        GridSettings settings;
        settings.cellTemplate = &cellTemplate;
        settings.makeCell = [this](const LayoutRect&, SceneObject& parent) { return MakeDemoCell(parent); };
        return *widget_.Owner().AddComponent<SimpleScroller>(std::move(settings));
    }
    SimpleScroller& MakeScroller() { return MakeScroller(MakeRect("template", &widget_.Owner(), {750, 100})); }

    static std::string Title(const engine::gui::GridCell& cell) {
        return cell.Root()->Owner().GetComponent<MyCell>()->titleText->Content();
    }

    LayoutRect& widget_;
    int made_ = 0;
};

// The controller hands over its 151 items during the first frame, so the scroller has to be on the
// object before that and nothing can be checked earlier.
TEST_F(SimpleScrollerTest, ListOfManyItemsMakesOnlyTheVisibleCellsAndRefillsThemOnScroll) {
    SimpleScroller& scroller = MakeScroller();
    widget_.Owner().AddComponent<MyController>();
    runner_.Frames(1);
    ASSERT_EQ(scroller.Data()->size(), 151u);
    ASSERT_EQ(scroller.VisibleCells().size(), 14u);
    EXPECT_EQ(made_, 14);
    EXPECT_EQ(Title(*scroller.VisibleCells()[0]), " Item 0");

    // An offset of 1000 puts row 10 at the top, and 1000 + 1334 ends within row 23. That is again
    // 14 rows, so no new cell is needed.
    scroller.Scroll()->SetContentPosition({0, 1000});
    runner_.Frames(1);
    EXPECT_EQ(made_, 14) << "scrolling reuses the cells";
    for (const engine::gui::GridCell* cell : scroller.VisibleCells()) {
        int index = cell->ItemIndex();
        EXPECT_EQ(Title(*cell), " Item " + DecimalText(index));
        auto colour = std::any_cast<engine::gui::Color>((*scroller.Data())[static_cast<std::size_t>(index)]);
        EXPECT_EQ(cell->Root()->Owner().GetComponent<engine::gui::Image>()->GetColor(), colour);
        EXPECT_EQ(colour.a, 1);
    }
    EXPECT_EQ(scroller.VisibleCells().front()->ItemIndex(), 10);
}

TEST_F(SimpleScrollerTest, SetDatasTakesTheListsCurrentLength) {
    SimpleScroller& scroller = MakeScroller();
    auto list = std::make_shared<SimpleScroller::List>();
    scroller.SetDatas(list);
    EXPECT_TRUE(scroller.VisibleCells().empty());

    // The list is shared, so its items change for the widget too, but the number of rows was taken
    // at the last SetDatas.
    list->assign(3, engine::gui::Color::White());
    EXPECT_TRUE(scroller.VisibleCells().empty()) << "a new length counts from the next SetDatas";
    scroller.SetDatas(list);
    EXPECT_EQ(scroller.VisibleCells().size(), 3u);
    EXPECT_EQ(scroller.Data(), list) << "the widget keeps the owner's list itself";
    EXPECT_THROW(scroller.SetDatas(nullptr), std::invalid_argument);
}

TEST_F(SimpleScrollerTest, ClearActiveEmptiesTheOwnersListToo) {
    SimpleScroller& scroller = MakeScroller();
    auto list = std::make_shared<SimpleScroller::List>(5, engine::gui::Color::White());
    scroller.SetDatas(list);
    scroller.ClearActive();
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(scroller.VisibleCells().empty());
}

// The scale of the template goes into the cell size: 200 * 0.5 = 100 wide and 100 * 2 = 200 high.
// Creating the scroller is enough to store this in the layout element and to hide the template.
TEST_F(SimpleScrollerTest, CellsTakeTheTemplatesScaledSizeAndTheTemplateHides) {
    LayoutRect& cellTemplate = MakeRect("template", &widget_.Owner(), {200, 100});
    cellTemplate.GetTransform().SetLocalScale({0.5f, 2, 1});
    SimpleScroller& scroller = MakeScroller(cellTemplate);

    auto* element = cellTemplate.GetComponent<engine::gui::LayoutElement>();
    ASSERT_NE(element, nullptr) << "a template without a layout element gets one";
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 200);
    EXPECT_FALSE(cellTemplate.Owner().ActiveSelf());

    scroller.SetDatas(std::make_shared<SimpleScroller::List>(1));
    EXPECT_EQ(scroller.VisibleCells()[0]->Root()->Size(), (Vec2{100, 200}));
}

// The fixture's widget starts with neither child. The names are part of the check, because the
// objects are looked up by them.
TEST_F(SimpleScrollerTest, WidgetWithoutViewportAndContentMakesThem) {
    SimpleScroller& scroller = MakeScroller();
    SceneObject* viewport = widget_.Owner().Find("ViewPort");
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(LayoutRect::Of(*viewport)->Size(), (Vec2{750, 1334})) << "it fills the widget";
    SceneObject* content = viewport->Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(scroller.Settings().content.Get(), LayoutRect::Of(*content));
    EXPECT_EQ(scroller.Scroll()->Viewport(), LayoutRect::Of(*viewport));
}

TEST_F(SimpleScrollerTest, CellWithoutACellViewAndItemsTheListNoLongerHoldsDoNotFail) {
    LayoutRect& other = MakeRect("bare list", nullptr, {750, 1334});
    GridSettings settings;
    settings.cellTemplate = &MakeRect("template", &other.Owner(), {750, 100});
    // These cells have a rectangle but no view component, so there is nothing to hand the items
    // to.
    settings.makeCell = [](const LayoutRect&, SceneObject& parent) {
        SceneObject* cell = SceneObject::Create("bare", &parent);
        cell->AddComponent<LayoutRect>();
        return cell;
    };
    auto* bare = other.Owner().AddComponent<SimpleScroller>(std::move(settings));
    EXPECT_NO_THROW(bare->SetDatas(std::make_shared<SimpleScroller::List>(4)));

    SimpleScroller& demo = MakeScroller();
    auto list = std::make_shared<SimpleScroller::List>(20, engine::gui::Color::White());
    demo.SetDatas(list);
    // The widget still counts 20 rows while the list holds 2 items. An offset of 300 shows rows 3
    // to 16, so each of them asks for an item that is gone.
    list->resize(2);
    EXPECT_NO_THROW(demo.SetScrollOffset(300));
}

}  // namespace
