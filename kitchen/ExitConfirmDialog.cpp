/*
 * Asks the player to confirm leaving the level and shows its number. Confirming takes the stamina
 * point and loads the lobby scene; declining only closes this dialog.
 */
#include "kitchen/ExitConfirmDialog.h"

#include "engine/core/SceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

void ExitConfirmDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("LevelIndexText", &ExitConfirmDialog::LevelIndexText);
    v.Field("okBtn", &ExitConfirmDialog::okBtn);
    v.Field("closeBtn", &ExitConfirmDialog::closeBtn);
}

void ExitConfirmDialog::Show() { ModWindowDialog::OpenDialog("ExitConfirmDialog", false); }

void ExitConfirmDialog::OnCreate() {
    VUI::BindButton(this, okBtn, "okBtn", &ExitConfirmDialog::OnOkBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &ExitConfirmDialog::OnCloseBtnClick);
}

// Set at every showing, so the text follows the current level.
void ExitConfirmDialog::OnUIShow(const VUI::UIArgs&) { LevelIndexText->SetContent(ModWindowDialog::LevelNumberText()); }

void ExitConfirmDialog::OnOkBtnClick() {
    GlobalData& player = *GlobalData::Ins();
    // Taken before the scene is loaded, so the lobby starts with the lowered count: 5 becomes 4.
    player.StaminaNum(player.StaminaNum() - 1);
    engine::SceneManager::LoadScene("Lobby");
}

void ExitConfirmDialog::OnCloseBtnClick() { ModWindowDialog::CloseTopDialog(); }
