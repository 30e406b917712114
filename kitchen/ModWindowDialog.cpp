/*
 * Routes the level's dialogs through the one stack that Ins returns. OnInit subscribes to the
 * game-over message, which leads to the fail dialog, and OnDisabled unsubscribes. The static calls
 * look the stack up each time and cope with its absence, so callers need no check of their own.
 * levelOver_ lives in the stack and is never cleared here, so a new stack starts with the level
 * running.
 */
#include "kitchen/ModWindowDialog.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Callback.h"
#include "framework/DecimalText.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/PauseDialog.h"
#include "kitchen/ShownDialogs.h"
#include "progress/GlobalData.h"

void ModWindowDialog::OnInit() {
    Messenger::AddListener(MessageId::Message_GameOver, Callback<>(this, &ModWindowDialog::OnGameOver));
}

void ModWindowDialog::OnGameOver() { LevelFailDialog::Show(true); }

void ModWindowDialog::OnPauseBtnClick() {
    engine::Time::SetTimeScale(0);
    PauseDialog::Show();
}

void ModWindowDialog::OpenDialog(const std::string& dialog, bool cover, const VUI::UIArgs& args, std::string shownArgument) {
    ModWindowDialog* stack = Ins().Get();
    if (!stack) return engine::Log::Error(dialog + " opens only in the level scene");
    const std::vector<std::string> screens{"UI/AlphaBG", "UI/Dialog/" + dialog};
    if (cover) {
        stack->Cover(screens, false, args);
    } else {
        stack->Overlay(screens, args);
    }
    // Reached only with a stack at hand, so a dialog refused above is not recorded as shown.
    ShownDialogs::Add(dialog, std::move(shownArgument));
}

void ModWindowDialog::CloseTopDialog() {
    if (ModWindowDialog* stack = Ins().Get()) stack->Back(true);
}

std::string ModWindowDialog::LevelNumberText() {
    const auto [mainIndex, secondIndex] = GlobalData::Ins()->GetCutMainAndSecondLevel();
    return DecimalText(mainIndex) + "-" + DecimalText(secondIndex);
}

// Without a stack the answer is false, so a caller goes on and OpenDialog reports the error.
bool ModWindowDialog::IsLevelOver(std::string_view what) {
    const ModWindowDialog* stack = Ins().Get();
    if (!stack || !stack->levelOver_) return false;
    engine::Log::Info("The level has ended: " + std::string(what) + " does nothing.");
    return true;
}

void ModWindowDialog::SetLevelOver() {
    if (ModWindowDialog* stack = Ins().Get()) stack->levelOver_ = true;
}

void ModWindowDialog::OnDisabled() {
    // The callback must name the same object and method as in OnInit to match that subscription.
    Messenger::RemoveListener(MessageId::Message_GameOver, Callback<>(this, &ModWindowDialog::OnGameOver));
}
