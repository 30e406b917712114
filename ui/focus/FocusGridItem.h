#pragma once

#include <any>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/ISimpleCellView.h"
#include "ui/focus/FocusItem.h"

class SimpleScroller;

// The focus element of a list widget's cell: the list fills it with the cell's item index, and
// focusing it scrolls the list smoothly until the cell's line stands in the middle of the view. It
// raises no focus callback of its own and leaves the event system's selection alone.
class FocusGridItem : public ZOdirid::Focus::FocusItem, public ISimpleCellView {
public:
    std::int32_t index = 0;
    engine::Handle<SimpleScroller> scroller;  // the nearest list on its object or above, by default

    void OnFocused() override;
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;

protected:
    void OnStart() override;

private:
    void ScrollToCell();
    // The list may still be settling when the focus arrives: it asks once more a frame later.
    engine::Routine ScrollAgain();
};
