/*
 * Hooks the first child's click to the client's native more-games call and polls the configuration
 * to show or hide that child. OnEnabled must have stored the child before OnUpdate can switch it.
 */
#include "client/OppoMoreGame.h"

#include "client/GameClient/Client.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"

void OppoMoreGame::OnCreate() {
    if (engine::SceneObject* first = Owner().Child(0))
        if (auto* button = first->GetComponent<engine::gui::Button>())
            button->Clicked().Add(engine::Delegate<void()>(this, &OppoMoreGame::OnMoreGameBtnClick));
}

void OppoMoreGame::OnEnabled() {
    more_game_btn = Owner().Child(0);
    if (engine::SceneObject* button = more_game_btn.Get()) button->SetActive(false);
}

void OppoMoreGame::OnUpdate() {
    timer += engine::Time::DeltaTime();
    // The time beyond one second is dropped at the reset, so checks lie slightly more than a
    // second apart.
    if (timer <= 1) return;
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    // No client counts as no support, so the button is hidden.
    is_channel_oppo = client && client->Config.SupportMoreGame;
    if (engine::SceneObject* button = more_game_btn.Get()) button->SetActive(is_channel_oppo);
    timer = 0;
}

void OppoMoreGame::OnMoreGameBtnClick() {
    if (GameClient::Client* client = GameClient::Client::Ins().Get()) client->Native.MoreGame();
}
