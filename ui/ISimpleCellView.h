#pragma once

#include <any>

#include "ui/SimpleViewHolder.h"

// A component of a list cell that shows one item.
class ISimpleCellView {
public:
    virtual ~ISimpleCellView() = default;
    // Fills the cell from `data`; `holder` gives the cell's root and its item index. A recycled cell
    // still shows its previous item until this runs, so it sets everything the cell shows.
    virtual void UpdateCell(SimpleViewHolder& holder, const std::any& data) = 0;
};
