/*
 * Passes cover, uncover and activation changes to the groups of a page, from the bottom one up.
 */
#include "ui/UIPage.h"

namespace VUI {

void UIPage::SendBeenCover() const {
    for (const auto& group : Groups) group->SendBeenCover();
}

void UIPage::SendDeCover() const {
    for (const auto& group : Groups) group->SendDeCover();
}

void UIPage::SetActive(bool active) const {
    for (const auto& group : Groups) group->SetActive(active);
}

}  // namespace VUI
