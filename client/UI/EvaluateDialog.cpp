/*
 * Turns taps on the stars into a rating and acts on it when the rate button is pressed. The rating
 * is kept in the star group alone: OnStart sets it, star taps change it, and OnRateUsBtnClick
 * reads it back before closing.
 */
#include "client/UI/EvaluateDialog.h"

#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "lobby/LobbyUIMod.h"
#include "ui/ButtonBinding.h"

namespace UI {

void EvaluateDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/EvaluateDialog"}, {});
}

void EvaluateDialog::OnCreate() {
    VUI::BindButton(this, RateUsBtn, "RateUsBtn", &EvaluateDialog::OnRateUsBtnClick);
    VUI::BindButton(this, BackBtn, "BackBtn", &EvaluateDialog::OnBackClick);
    // The member StarGroup hides the type of the same name inside this class, hence the qualified
    // type name.
    UI::StarGroup* stars = StarGroup.Get();
    if (!stars) return;
    // A tap on a star rates that many.
    for (std::size_t i = 0; i < stars->Stars.size(); ++i) {
        Star* star = stars->Stars[i].Get();
        auto* button = star ? star->Owner().GetComponent<engine::gui::Button>() : nullptr;
        if (!button) continue;
        const engine::Handle<UI::StarGroup> group(stars);
        // The index is captured by value and counts from zero, so the first star passes 0. The
        // group is held by handle, so a tap after its destruction does nothing.
        button->Clicked().Add([group, i] {
            if (UI::StarGroup* alive = group.Get()) alive->OnStarClick(static_cast<int>(i));
        });
    }
}

void EvaluateDialog::OnStart() {
    if (UI::StarGroup* stars = StarGroup.Get()) stars->Value(5);
}

void EvaluateDialog::OnRateUsBtnClick() {
    const UI::StarGroup* stars = StarGroup.Get();
    // Pressing the button with the initial 5 asks for a review, as does 4; with 3 the dialog only
    // closes.
    if (stars && stars->Value() > 3) {
        if (GameClient::Client* client = GameClient::Client::Ins().Get()) client->Native.Review();
        engine::Log::Info("Rateus succeed!");
    }
    OnBackClick();
}

void EvaluateDialog::OnBackClick() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
}

}  // namespace UI
