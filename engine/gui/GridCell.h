#pragma once

#include "engine/core/Handle.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutRect.h"

namespace engine::gui {

class GridScrollView;

// One cell of a grid scroll view: the scene object made from the cell template, the item it shows
// now, and what its adapter keeps of it. A grid reuses a cell for another item when the cell leaves
// the view, so whatever fills it must set everything it shows.
class GridCell {
public:
    virtual ~GridCell() = default;

    // The item shown, or -1 while the cell waits for reuse.
    int ItemIndex() const { return itemIndex_; }
    // The cell's root rectangle (null once its object is gone).
    LayoutRect* Root() const { return root_.Get(); }
    // What the adapter fills: set by CollectViews.
    LayoutRect* Views() const { return views_.Get(); }
    LayoutElement* Element() const { return element_.Get(); }

protected:
    // Runs once, when the cell's object has been made: finds the views the adapter fills.
    virtual void CollectViews() = 0;

    Handle<LayoutRect> views_;
    Handle<LayoutElement> element_;

private:
    friend class GridScrollView;
    Handle<LayoutRect> root_;
    int itemIndex_ = -1;
};

}  // namespace engine::gui
