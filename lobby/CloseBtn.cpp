/*
 * Passes a click on its own object's button on to the level's dialog stack as Back(true).
 */
#include "lobby/CloseBtn.h"

#include "engine/gui/Button.h"
#include "kitchen/ModWindowDialog.h"

void CloseBtn::OnCreate() {
    if (auto* button = GetComponent<engine::gui::Button>())
        button->Clicked().Add(engine::Delegate<void()>(this, &CloseBtn::OnThisBtnClick));
}

void CloseBtn::OnThisBtnClick() {
    // With no live dialog stack the click does nothing.
    if (ModWindowDialog* dialogs = ModWindowDialog::Ins().Get()) dialogs->Back(true);
}
