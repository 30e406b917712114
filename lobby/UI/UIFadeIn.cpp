/*
 * Starts the black overlay's fade on show or resume, and does nothing while no Black instance
 * exists.
 */
#include "lobby/UI/UIFadeIn.h"

#include "lobby/UI/Black.h"

namespace UI {

namespace {
void FadeIn() {
    if (Black* black = Black::Ins().Get()) black->FadeIn(UIFadeIn::kSeconds);
}
}  // namespace

void UIFadeIn::OnUIShow(const VUI::UIArgs&) {
    if (!onlyOnResume) FadeIn();
}

void UIFadeIn::OnUIResume(bool fromCover) {
    if (fromCover) FadeIn();
}

}  // namespace UI
