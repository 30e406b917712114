/*
 * Overlays ModMenu's stack with the dimmer first and the unlock dialog second; without a ModMenu
 * the call has no effect.
 */
#include "lobby/UI/RestaurantUnlockDialog.h"

#include <string>
#include <vector>

#include "client/ModMenu.h"

namespace UI {

void RestaurantUnlockDialog::Show() {
    if (ModMenu* menu = ModMenu::Ins().Get()) menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/RestaurantUnlockDialog"}, {});
}

}  // namespace UI
