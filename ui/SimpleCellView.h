#pragma once

#include "engine/core/Behaviour.h"
#include "ui/ISimpleCellView.h"

// A list cell component that shows nothing; cells derive from it and override UpdateCell.
class SimpleCellView : public engine::Behaviour, public ISimpleCellView {
public:
    void UpdateCell(SimpleViewHolder&, const std::any&) override {}
};
