/*
 * Fills a cell from its holder's index and its item; either handle may be unset, and that part is
 * then skipped.
 */
#include "ui/MyCell.h"

#include "framework/DecimalText.h"

void MyCell::UpdateCell(SimpleViewHolder& holder, const std::any& data) {
    if (engine::gui::Text* title = titleText.Get()) title->SetContent(" Item " + DecimalText(holder.ItemIndex()));
    // The pointer form yields null for an empty or differently typed item, so the background keeps
    // its previous colour.
    const auto* colour = std::any_cast<engine::gui::Color>(&data);
    if (engine::gui::Image* background = backgroundImage.Get(); background && colour) background->SetColor(*colour);
}
