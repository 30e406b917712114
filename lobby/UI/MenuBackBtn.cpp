/*
 * Pops the current dialog stack on a click and the lobby stack on Escape, passing destroy to Back
 * both times; without that stack the input does nothing.
 */
#include "lobby/UI/MenuBackBtn.h"

#include "engine/core/Input.h"
#include "lobby/LobbyUIMod.h"
#include "progress/GlobalData.h"

namespace UI {

void MenuBackBtn::OnPointerClick(engine::gui::PointerEventData&) {
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get()) stack->Back(destroy);
}

void MenuBackBtn::OnUpdate() {
    if (!engine::Input::KeyPressed(engine::KeyCode::Escape)) return;
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(destroy);
}

}  // namespace UI
