/*
 * Runs the dialog that offers more customers before a level is lost. Both ways of accepting, the
 * stock button and a watched video, do the same: check that the level still runs, add customers to
 * the hall's order generator and close the dialog. Closing it instead broadcasts the game-over
 * message.
 */
#include "kitchen/CustomerLackDialog.h"

#include <optional>

#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/SecondChance.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

void CustomerLackDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("ExtraCustomerNumText", &CustomerLackDialog::ExtraCustomerNumText);
    v.Field("PropLackBtn", &CustomerLackDialog::PropLackBtn);
    v.Field("UsePropBtn", &CustomerLackDialog::UsePropBtn);
    v.Field("watchVideoBtn", &CustomerLackDialog::watchVideoBtn);
    v.Field("closeBtn", &CustomerLackDialog::closeBtn);
}

void CustomerLackDialog::Show() {
    if (ModWindowDialog::IsLevelOver("CustomerLackDialog")) return;
    ModWindowDialog::OpenDialog("CustomerLackDialog", true);
}

void CustomerLackDialog::OnCreate() {
    VUI::BindButton(this, UsePropBtn, "UsePropBtn", &CustomerLackDialog::OnUsePropAddThreeRole);
    VUI::BindButton(this, watchVideoBtn, "watchVideoBtn", &CustomerLackDialog::OnWatchVideoAddOneRole);
    VUI::BindButton(this, closeBtn, "closeBtn", &CustomerLackDialog::OnCloseBtnClick);
}

void CustomerLackDialog::OnUIShow(const VUI::UIArgs&) {
    const int stock = GlobalData::Ins()->ExtraThreeCustomerNum();
    UsePropBtn->SetActive(stock > 0);
    GameClient::StatEvent::客人不足.Trigger(std::nullopt);
    SecondChance::ShowStock(*ExtraCustomerNumText, ":", stock, *PropLackBtn);
}

void CustomerLackDialog::OnUsePropAddThreeRole() {
    // The level can end while the dialog is open, so the check made in Show is repeated before
    // anything is spent.
    if (ModWindowDialog::IsLevelOver("CustomerLackDialog.OnUsePropAddThreeRole")) return;
    GlobalData& player = *GlobalData::Ins();
    // OnUIShow already hides the button at zero stock; this second test keeps the count from
    // dropping below zero.
    if (player.ExtraThreeCustomerNum() < 1) return UI::CommonTip::Show(LocalizedUtil::T("No_enough_diamond"));
    HallSceneManager::Ins()->OrdersGenerator_->AddExtraCustomer(3);
    // One piece of stock buys all three customers: a stock of 2 becomes 1.
    player.ExtraThreeCustomerNum(player.ExtraThreeCustomerNum() - 1);
    ModWindowDialog::CloseTopDialog();
}

void CustomerLackDialog::OnWatchVideoAddOneRole() {
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("addOneRole", this, &CustomerLackDialog::OnOneRoleVideo);
}

void CustomerLackDialog::OnOneRoleVideo(bool watched) {
    // A video that was not watched to its reward leaves the dialog open, so the other choices
    // remain.
    if (!watched || ModWindowDialog::IsLevelOver("CustomerLackDialog.OnWatchVideoAddOneRole")) return;
    HallSceneManager::Ins()->OrdersGenerator_->AddExtraCustomer(1);
    ModWindowDialog::CloseTopDialog();
}

void CustomerLackDialog::OnCloseBtnClick() {
    // CloseTopDialog acts on whatever is on top, so it runs before listeners to the message can
    // open something else.
    ModWindowDialog::CloseTopDialog();
    Messenger::Broadcast(MessageId::Message_GameOver);
}
