/*
 * Shows a message with one button on the lobby's screen stack. The Alert overloads end in Show,
 * which passes the text, label and action to the overlay; OnUIShowArgs puts them on the screen and
 * keeps the action in confirmAction_ until OnConfirm uses it.
 */
#include "lobby/UI/CommonDialog.h"

#include "data/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "lobby/LobbyUIMod.h"
#include "progress/GlobalData.h"

namespace UI {

const std::vector<std::string> CommonDialog::UINames = {"UI/AlphaBGBlock", "UI/CommonDialog"};

std::string CommonDialog::GetDefaultConfirmText() { return LocalizedUtil::T("UI_COMMONDIALOG"); }

void CommonDialog::Show(const std::string& content, const std::string& confirmText, Action confirmAction) {
    LobbyUIMod* lobby = LobbyUIMod::Ins().Get();
    if (!lobby) return engine::Log::Error("CommonDialog: no lobby screen stack to show \"" + content + "\" on");
    lobby->Overlay(UINames, {content, confirmText, std::move(confirmAction)});
}

void CommonDialog::Alert(const std::string& content, const std::string& confirmText, Action confirmAction) {
    Show(content, confirmText, std::move(confirmAction));
}

void CommonDialog::Alert(const std::string& content, Action confirmAction) {
    Alert(content, GetDefaultConfirmText(), std::move(confirmAction));
}

void CommonDialog::OnUIShowArgs(const std::string& content, const std::string& confirmText, const Action& confirmAction) {
    if (engine::gui::Text* text = ContentText.Get()) {
        text->Owner().SetActive(!content.empty());
        text->SetContent(content);
    }
    if (engine::gui::Text* text = ConfirmText.Get()) text->SetContent(confirmText);
    confirmAction_ = confirmAction;
    engine::gui::Button* button = ConfirmBtn.Get();
    if (!button) return;
    // An empty label hides the button's whole parent row, so the dialog then has no confirm
    // button.
    if (engine::SceneObject* row = button->Owner().Parent()) row->SetActive(!confirmText.empty());
    // The screen can be shown again with new arguments. Without the Clear, a second showing would
    // add a second listener, and one click would run OnConfirm twice.
    button->Clicked().Clear();
    button->Clicked().Add(engine::Delegate<void()>(this, &CommonDialog::OnConfirm));
}

void CommonDialog::OnConfirm() {
    // The action may close or reuse this screen, so it is taken first.
    Action action = confirmAction_;
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get()) stack->Back(true);
    if (action) action();
}

}  // namespace UI
