/*
 * Delays the end-of-level decision with a timer, then lets the top bar's main goal choose between
 * the success and customer-lack dialogs.
 */
#include "kitchen/GameOverCtrl.h"

#include "engine/core/StaticReset.h"
#include "framework/KTool/Timer.h"
#include "kitchen/CustomerLackDialog.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/LevelSucceedDialog.h"

namespace {

constexpr float kDecisionDelay = 2.0f;
const engine::StaticReset resetComboReward{[] { GameOverCtrl::ComboReward = 0; }};

}  // namespace

void GameOverCtrl::GameWin() { KTool::Timer::WaitToDo(this, kDecisionDelay, &GameOverCtrl::DecideLevelEnd); }

void GameOverCtrl::OnCreate() { ComboReward = 0; }

void GameOverCtrl::DecideLevelEnd() {
    // The goal is read when the timer fires, so progress made during the delay still counts.
    if (HallSceneManager::Ins()->OrderCanvas_->TopBar_->IsMainGoalFinish()) {
        LevelSucceedDialog::Show();
    } else {
        CustomerLackDialog::Show();
    }
}
