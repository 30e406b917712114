#pragma once

#include <any>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/GridScrollView.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/SimpleViewHolder.h"

// Shows a plain list of items in a recycling grid: only the cells in view exist, and each is filled
// by the first ISimpleCellView on its root with the item at its index. Items are read from the list
// whenever a cell is filled, so the owner's edits show in cells filled afterwards; a new number of
// items counts from the next SetDatas.
class SimpleScroller : public engine::gui::GridAdapter<SimpleViewHolder> {
public:
    using List = std::vector<std::any>;

    explicit SimpleScroller(engine::gui::GridSettings settings = {}) : GridAdapter(std::move(settings)) {}

    // Size the cells from the template's rectangle and scale.
    bool AUTO_ITEM_SIZE_ = true;
    // Set by a layout file; each one set replaces the setting given in code.
    engine::Handle<engine::gui::LayoutRect> cellTemplate;
    engine::Handle<engine::gui::LayoutRect> viewport;
    engine::Handle<engine::gui::LayoutRect> content;
    // Cells across the scrolling direction; 0 keeps the setting given in code.
    int cellsPerLine = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("cellTemplate", &SimpleScroller::cellTemplate);
        v.Field("viewport", &SimpleScroller::viewport);
        v.Field("content", &SimpleScroller::content);
        v.Field("cellsPerLine", &SimpleScroller::cellsPerLine);
    }

    // The list shown: the owner's list itself, not a copy. Setting it alone does not refresh the grid.
    const std::shared_ptr<List>& Data() const { return data_; }
    void SetData(std::shared_ptr<List> data) { data_ = std::move(data); }

    // Shows the list (once the widget is created). A null list throws std::invalid_argument.
    void SetDatas(std::shared_ptr<List> datas);
    // Empties the list shown (for its owner too) and the grid.
    void ClearActive();

protected:
    // Hides the cell template, sizes the cells, makes a "ViewPort" filling the widget and a "Content"
    // inside it when the settings have none, and initialises the grid.
    void OnCreate() override;
    void UpdateCellViewsHolder(SimpleViewHolder& holder) override;

private:
    std::shared_ptr<List> data_;
};

FK_TYPE_NAME(SimpleScroller, "SimpleScroller")
