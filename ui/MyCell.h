#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/ISimpleCellView.h"

// Demonstration cell of the list widget: " Item <index>" over the item's colour.
class MyCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Handle<engine::gui::Text> titleText;
    engine::Handle<engine::gui::Image> backgroundImage;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
};
