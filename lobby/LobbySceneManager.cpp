/*
 * Brings the lobby up when its scene starts. OnCreate publishes the instance for Ins and fits the
 * four areas to the screen; OnStart then shows the main board, schedules the shop check and resets
 * the booster flags. The request for the shop arrives through static members of GlobalData.
 */
#include "lobby/LobbySceneManager.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/gui/Screen.h"
#include "framework/KTool/Timer.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"

void LobbySceneManager::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Tutorial", &LobbySceneManager::Tutorial);
    v.Field("_Tutorial", &LobbySceneManager::Tutorial_);
    v.Field("LobbyScenePos", &LobbySceneManager::LobbyScenePos);
    v.Field("_GameArea", &LobbySceneManager::GameArea_);
    v.Field("_SafeArea", &LobbySceneManager::SafeArea_);
    v.Field("_DialogGameArea", &LobbySceneManager::DialogGameArea_);
    v.Field("_DialogSafeArea", &LobbySceneManager::DialogSafeArea_);
}

void LobbySceneManager::OnCreate() {
    engine::StaticReset::Register([] { _ins.Reset(); });
    _ins = this;
    for (const auto* area : {&GameArea_, &SafeArea_, &DialogGameArea_, &DialogSafeArea_}) {
        if (engine::gui::LayoutRect* rect = area->Get()) {
            rect->SetSizeWithCurrentAnchors(engine::gui::Axis::Horizontal, static_cast<float>(engine::gui::Screen::Width()));
            rect->SetSizeWithCurrentAnchors(engine::gui::Axis::Vertical, static_cast<float>(engine::gui::Screen::Height()));
        }
    }
}

void LobbySceneManager::OnStart() {
    // Tutorial tips set the time scale to 0 and may leave it there, so it goes back to 1 before
    // the delayed shop check is scheduled.
    engine::Time::SetTimeScale(1);
    UI::MainBoard::Show();
    ReBackToLobbay();
    GlobalData::IsOpenNoFireBlack = false;
    GlobalData::IsOpenDoubleCoin = false;
    GlobalData::IsOpenQuickCook = false;
}

void LobbySceneManager::OnDestroyed() {
    // Clears the handle only while it still points here, so that a newer manager which has already
    // registered keeps its place.
    if (_ins.Get() == this) _ins.Reset();
}

void LobbySceneManager::ReBackToLobbay() {
    KTool::Timer::WaitToDo(this, kUpgradeBoardDelay, [] {
        // The flag is read when the delay ends, not when it is scheduled, and is lowered after
        // showing so that one request opens the shop once.
        if (!GlobalData::isNeedShwoUpgradeBoard) return;
        UI::HallOneShopBoard::Show(GlobalData::CurrentHall);
        GlobalData::isNeedShwoUpgradeBoard = false;
    });
}
