#pragma once

#include "engine/gui/GridCell.h"

// The holder of one list cell: the cell's root rectangle is its views, and its layout element is
// the one on that root.
class SimpleViewHolder : public engine::gui::GridCell {
protected:
    void CollectViews() override {
        views_ = Root();
        element_ = Root() ? Root()->GetComponent<engine::gui::LayoutElement>() : nullptr;
    }
};
