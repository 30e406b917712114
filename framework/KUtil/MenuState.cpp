/*
 * Registers the single way out, MenuToPlay, at creation and takes it when Reason sees a pointer
 * press.
 */
#include "framework/KUtil/MenuState.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace KUtil {

void FsmSystem::MenuState::OnCreate() {
    stateID = StateID::Menu;
    AddTransition(Transition::MenuToPlay, StateID::Play);
}

void FsmSystem::MenuState::DoBeforeEntering() { engine::Log::Info("Enter MenuState.."); }

void FsmSystem::MenuState::DoBeforeLeaving() { engine::Log::Info("Level MenuState.."); }

void FsmSystem::MenuState::Reason() {
    if (!engine::Input::PointerPressed()) return;
    // Tweens are killed before the transition, so any started during it survive.
    engine::Tweens::KillAll();
    Control->SetTransition(Transition::MenuToPlay);
}

}  // namespace KUtil
