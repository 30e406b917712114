/*
 * Overlays the dimmer and the upgrade dialog on ModMenu's stack, passing the id along as the show
 * argument.
 */
#include "lobby/UI/RestaurantUpgradeDialog.h"

#include <string>
#include <vector>

#include "client/ModMenu.h"

namespace UI {

void RestaurantUpgradeDialog::Show(int id) {
    if (ModMenu* menu = ModMenu::Ins().Get())
        menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/RestaurantUpgradeDialog"}, {id});
}

}  // namespace UI
