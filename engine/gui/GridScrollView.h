#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "engine/gui/GridCell.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/ScrollView.h"

namespace engine::gui {

struct GridPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Makes the scene object of a new cell from the cell template, under the grid's content (the
// object needs a layout rectangle). Cells are made only as more of them come into view at once.
using CellFactory = std::function<SceneObject*(const LayoutRect& cellTemplate, SceneObject& content)>;

struct GridSettings {
    Handle<LayoutRect> cellTemplate;
    Handle<LayoutRect> viewport;
    // A child of the viewport.
    Handle<LayoutRect> content;
    CellFactory makeCell;
    // The direction the grid scrolls in; lines of cells run across it.
    Axis scrollAxis = Axis::Vertical;
    int cellsPerLine = 1;
    // Between neighbouring cells: x between columns, y between rows.
    Vec2 spacing;
    GridPadding padding;
};

// A scrolling grid that only keeps the cells in view: items are laid out in lines of cellsPerLine
// cells from the content's top-left corner (rows downwards for a vertical grid, columns rightwards
// for a horizontal one), and when the view scrolls a cell that left it is reused for an item that
// came in, so its adapter fills it again. Cells take the cell template's preferred size (its layout
// element's) or else its rectangle's size. It scrolls through a ScrollView on its own object (added
// at Initialize when missing) along the grid's one axis, and smoothly to an item on request.
class GridScrollView : public Behaviour {
public:
    explicit GridScrollView(GridSettings settings = {}) : settings_(std::move(settings)) {}

    // Read by Initialize; later changes have no effect.
    GridSettings& Settings() { return settings_; }
    const GridSettings& Settings() const { return settings_; }

    // Prepares the content and the scroll view, with no items. Throws std::logic_error when a setting
    // is missing or the cells would have no size; a second call does nothing.
    void Initialize();
    // Shows `count` items: the content keeps its start edge in view where it can, scrolling stops,
    // and every cell in view is filled anew. Throws std::logic_error before Initialize and
    // std::invalid_argument for a negative count.
    void ResetItems(int count);
    int ItemCount() const { return count_; }
    ScrollView* Scroll() const { return scroll_.Get(); }

    // How far the content has scrolled from its start, and how far it can.
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    // Scrolls there at once (clamped to the range).
    void SetScrollOffset(float offset);

    // Scrolls, over `duration` seconds of real time, so that the leading edge of the item's line
    // comes to `viewportFraction` of the view from its start edge (as far as the content allows).
    // While an earlier one runs it returns false and does nothing unless overrideCurrent. Dragging
    // the content ends it. Throws std::out_of_range for an index that names no item.
    bool SmoothScrollTo(int itemIndex, float duration, float viewportFraction = 0, bool overrideCurrent = false);
    bool IsSmoothScrolling() const { return smooth_.active; }

    // The cells in view, in item order.
    const std::vector<GridCell*>& VisibleCells() const { return visible_; }
    // Every cell made so far, in view or waiting for reuse.
    std::size_t CellCount() const { return cells_.size(); }

    // The size cells of this template take.
    static Vec2 CellSize(const LayoutRect& cellTemplate);

protected:
    // A new, empty holder for a cell.
    virtual std::unique_ptr<GridCell> MakeHolder() = 0;
    // Fills the cell for the item at its index.
    virtual void FillCell(GridCell& cell) = 0;

    void OnUpdate() override;

private:
    struct SmoothScroll {
        bool active = false;
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float duration = 0;
    };

    int AxisIndex() const { return settings_.scrollAxis == Axis::Vertical ? 1 : 0; }
    float Along(Vec2 v) const { return AxisIndex() == 1 ? v.y : v.x; }
    float Across(Vec2 v) const { return AxisIndex() == 1 ? v.x : v.y; }
    float LeadingPadding() const;
    float Step() const { return Along(cellSize_) + Along(settings_.spacing); }
    float LineStart(int line) const { return LeadingPadding() + static_cast<float>(line) * Step(); }
    float ContentLength() const;
    float ViewLength() const;
    void MoveContentTo(float offset);
    // The items whose cells overlap the view: [first, end).
    std::pair<int, int> VisibleRange() const;
    void Refresh(bool refillAll);
    GridCell* Acquire();
    void Release(GridCell& cell);
    void Discard(GridCell* cell);
    void Place(GridCell& cell, int itemIndex);
    void Fill(GridCell& cell);
    void OnScrolled(Vec2) { Refresh(false); }
    void OnViewResized() { Refresh(false); }

    GridSettings settings_;
    bool initialized_ = false;
    Handle<ScrollView> scroll_;
    Vec2 cellSize_;
    int count_ = 0;
    std::vector<std::unique_ptr<GridCell>> cells_;
    std::vector<GridCell*> visible_;
    int firstVisible_ = 0;
    std::vector<GridCell*> spare_;
    SmoothScroll smooth_;
};

// A grid scroll view whose cells are held by Holder; the adapter fills them in
// UpdateCellViewsHolder.
template <class Holder>
    requires std::derived_from<Holder, GridCell>
class GridAdapter : public GridScrollView {
public:
    using GridScrollView::GridScrollView;

protected:
    // Fills the cell for the item at holder.ItemIndex().
    virtual void UpdateCellViewsHolder(Holder& holder) = 0;

private:
    std::unique_ptr<GridCell> MakeHolder() final { return std::make_unique<Holder>(); }
    void FillCell(GridCell& cell) final { UpdateCellViewsHolder(static_cast<Holder&>(cell)); }
};

}  // namespace engine::gui
