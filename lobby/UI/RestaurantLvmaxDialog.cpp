/*
 * Puts the dimmer and this dialog on ModMenu's stack, in that order, and does nothing without a
 * ModMenu.
 */
#include "lobby/UI/RestaurantLvmaxDialog.h"

#include <string>
#include <vector>

#include "client/ModMenu.h"

namespace UI {

void RestaurantLvmaxDialog::Show() {
    if (ModMenu* menu = ModMenu::Ins().Get()) menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/RestaurantLvmaxDialog"}, {});
}

}  // namespace UI
