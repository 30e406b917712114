/*
 * Feeds a shared list of items to a recycling grid. OnCreate completes the grid settings,
 * initialises the grid and shows a list that was set earlier; SetDatas swaps the list and
 * refreshes the grid if it already exists. UpdateCellViewsHolder then reads the item for a cell at
 * the moment that cell is filled.
 */
#include "ui/SimpleScroller.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ObjectCloner.h"
#include "ui/ISimpleCellView.h"

using engine::SceneObject;
using engine::gui::LayoutElement;
using engine::gui::LayoutRect;

void SimpleScroller::OnCreate() {
    engine::gui::GridSettings& settings = Settings();
    if (cellTemplate) settings.cellTemplate = cellTemplate;
    if (viewport) settings.viewport = viewport;
    if (content) settings.content = content;
    if (cellsPerLine > 0) settings.cellsPerLine = cellsPerLine;
    // A list laid out in a file makes its cells as copies of the template.
    if (!settings.makeCell)
        settings.makeCell = [](const LayoutRect& cell, SceneObject& parent) {
            return engine::layout::ObjectCloner::Clone(cell.Owner(), &parent);
        };
    // From here on the local name hides the member, and means the template finally chosen, whether
    // from the layout file or from code.
    LayoutRect* cellTemplate = settings.cellTemplate.Get();
    if (!cellTemplate) throw std::logic_error("SimpleScroller needs a cell template");
    cellTemplate->Owner().SetActive(false);
    LayoutElement* element = cellTemplate->GetComponent<LayoutElement>();
    if (!element) element = cellTemplate->Owner().AddComponent<LayoutElement>();
    // A 100 by 40 template scaled by 1.5 gives cells a preferred size of 150 by 60.
    if (AUTO_ITEM_SIZE_) {
        engine::Vec3 scale = cellTemplate->GetTransform().LocalScale();
        engine::Vec2 size = cellTemplate->Size();
        element->SetPreferredWidth(size.x * scale.x);
        element->SetPreferredHeight(size.y * scale.y);
    }
    // The viewport must be settled before the content, which is created as its child.
    if (!settings.viewport) {
        auto* viewport = SceneObject::Create("ViewPort", &Owner())->AddComponent<LayoutRect>();
        viewport->FillParent();
        settings.viewport = viewport;
    }
    if (!settings.content) {
        settings.content = SceneObject::Create("Content", &settings.viewport->Owner())->AddComponent<LayoutRect>();
    }
    // Initialize comes after the settings are complete, and ResetItems after Initialize.
    Initialize();
    if (data_) ResetItems(static_cast<int>(data_->size()));
}

// The null check comes before the assignment, so a refused call leaves the old list in place.
void SimpleScroller::SetDatas(std::shared_ptr<List> datas) {
    if (!datas) throw std::invalid_argument("SimpleScroller.SetDatas needs a list");
    data_ = std::move(datas);
    // A list on an object not yet active shows its items once it is created.
    if (IsCreated()) ResetItems(static_cast<int>(data_->size()));
}

void SimpleScroller::ClearActive() {
    // Clears the shared vector in place and keeps the pointer, so the owner can refill the same
    // list and pass it to SetDatas again.
    if (data_) data_->clear();
    ResetItems(0);
}

void SimpleScroller::UpdateCellViewsHolder(SimpleViewHolder& holder) {
    LayoutRect* root = holder.Root();
    ISimpleCellView* view = root ? root->GetComponent<ISimpleCellView>() : nullptr;
    if (!view) return;
    // An index the owner's list no longer holds (it shrank since SetDatas) gets an empty item.
    std::size_t index = static_cast<std::size_t>(holder.ItemIndex());
    // Static, so that the reference passed to UpdateCell has a lasting empty item to bind to; real
    // items are passed by reference as well, without a copy.
    static const std::any none;
    view->UpdateCell(holder, data_ && index < data_->size() ? (*data_)[index] : none);
}
