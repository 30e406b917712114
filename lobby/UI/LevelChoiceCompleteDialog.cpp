/*
 * Opens the dialog above a blocking background, and does nothing when the client has no menu.
 */
#include "lobby/UI/LevelChoiceCompleteDialog.h"

#include <string>
#include <vector>

#include "client/ModMenu.h"

namespace UI {

void LevelChoiceCompleteDialog::Show() {
    if (ModMenu* menu = ModMenu::Ins().Get())
        menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/LevelChoiceCompleteDialog"}, {});
}

}  // namespace UI
