/*
 * Opens the language board on the client's stack and wires its back button to go back on that same
 * stack; without a menu, both do nothing.
 */
#include "lobby/UI/LocalizationBoard.h"

#include <string>
#include <vector>

#include "client/ModMenu.h"

namespace UI {

void LocalizationBoard::Show() {
    if (ModMenu* menu = ModMenu::Ins().Get()) menu->Cover(std::vector<std::string>{"UI/LocalizationBoard"}, false, {});
}

void LocalizationBoard::OnCreate() {
    if (engine::gui::Button* back = BackBtn.Get())
        back->Clicked().Add(engine::Delegate<void()>(this, &LocalizationBoard::OnBackClick));
}

void LocalizationBoard::OnBackClick() {
    if (ModMenu* menu = ModMenu::Ins().Get()) menu->Back(true);
}

}  // namespace UI
