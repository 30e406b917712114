/*
 * Raises the click event only while the button is enabled and interactable.
 */
#include "engine/gui/Button.h"

namespace engine::gui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) clicked_.Invoke();
}

}  // namespace engine::gui
