/*
 * Runs the dialog that lets the player make up for a broken side goal. Show passes the goal as the
 * dialog's argument and OnUIShow keeps it for SecondGoal. An accepted offer has no other effect on
 * the level than closing the dialog, and OnUIClose sets time running again. Declining closes it
 * too, then opens the fail dialog.
 */
#include "kitchen/ExtraChoiceDialog.h"

#include <any>
#include <optional>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Time.h"
#include "framework/DecimalText.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/SecondChance.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "ui/ButtonBinding.h"

void ExtraChoiceDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("ExtraChoiceNumText", &ExtraChoiceDialog::ExtraChoiceNumText);
    v.Field("PropLackBtn", &ExtraChoiceDialog::PropLackBtn);
    v.Field("okBtn", &ExtraChoiceDialog::okBtn);
    v.Field("buyBtn", &ExtraChoiceDialog::buyBtn);
    v.Field("watchVideoBtn", &ExtraChoiceDialog::watchVideoBtn);
    v.Field("closeBtn", &ExtraChoiceDialog::closeBtn);
}

void ExtraChoiceDialog::Show(SecondGoalType seType) {
    if (ModWindowDialog::IsLevelOver("ExtraChoiceDialog")) return;
    ModWindowDialog::OpenDialog("ExtraChoiceDialog", true, {seType}, DecimalText(static_cast<int>(seType)));
}

void ExtraChoiceDialog::OnCreate() {
    VUI::BindButton(this, okBtn, "okBtn", &ExtraChoiceDialog::OnOKBtnClick);
    VUI::BindButton(this, buyBtn, "buyBtn", &ExtraChoiceDialog::OnBuyPropByDiamond);
    VUI::BindButton(this, watchVideoBtn, "watchVideoBtn", &ExtraChoiceDialog::OnWatchVideoBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &ExtraChoiceDialog::OnCloseBtnClick);
}

void ExtraChoiceDialog::OnUIShow(const VUI::UIArgs& args) {
    // The cast needs exactly the type Show put in: an int would throw bad_any_cast, and an empty
    // argument list makes at() throw.
    secondGoalType_ = std::any_cast<SecondGoalType>(args.at(0));
    GameClient::StatEvent::额外机会.Trigger(std::nullopt);
    SecondChance::ShowStock(*ExtraChoiceNumText, " : ", GlobalData::Ins()->ExtraChoiceNum(), *PropLackBtn);
}

// Done on closing, so none of the button handlers has to restart time itself.
void ExtraChoiceDialog::OnUIClose() { engine::Time::SetTimeScale(1); }

void ExtraChoiceDialog::OnOKBtnClick() {
    GlobalData& player = *GlobalData::Ins();
    // Both tests come before the stock is touched, so neither an empty stock nor an ended level
    // costs anything.
    if (player.ExtraChoiceNum() < 1 || ModWindowDialog::IsLevelOver("ExtraChoiceDialog.OnOKBtnClick")) return;
    player.ExtraChoiceNum(player.ExtraChoiceNum() - 1);
    ModAchievement::Ins()->AddProgress(AchievementType::UseExtraOpportunities, 1);
    ModWindowDialog::CloseTopDialog();
}

void ExtraChoiceDialog::OnBuyPropByDiamond() {
    // The order matters: PayPropPrice is reached only while the level runs. If it reports failure,
    // the dialog stays open for another choice.
    if (ModWindowDialog::IsLevelOver("ExtraChoiceDialog.OnBuyPropByDiamond") || !SecondChance::PayPropPrice()) return;
    ModWindowDialog::CloseTopDialog();
}

void ExtraChoiceDialog::OnWatchVideoBtnClick() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    // Asked before the video is requested, so the player gets a tip when none is ready.
    if (!client || !client->Ads.IsVideoReady(""))
        return UI::CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("extraChoice", this, &ExtraChoiceDialog::OnExtraChoiceVideo);
}

void ExtraChoiceDialog::OnExtraChoiceVideo(bool watched) {
    // The answer arrives later than the tap, so the level may have ended by then and is checked
    // again.
    if (watched && !ModWindowDialog::IsLevelOver("ExtraChoiceDialog.OnWatchVideoBtnClick"))
        ModWindowDialog::CloseTopDialog();
}

void ExtraChoiceDialog::OnCloseBtnClick() {
    // Has to come first: after LevelFailDialog::Show, the top dialog could be the fail dialog.
    ModWindowDialog::CloseTopDialog();
    LevelFailDialog::Show(false);
}
