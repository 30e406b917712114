/*
 * Runs one showing of the house ad, from opening to claim. Show hands the reward callback to the
 * screen stack, and OnUIShowArgs receives it, takes the current ad into info and resets the view
 * for it. Taps and picture loads then work on info. A successful claim and the back button both
 * end in Close, which only asks the stack to go back; the clean-up is in OnUIClose.
 */
#include "client/UI/DorviAdDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/ModMenu.h"
#include "engine/core/Log.h"
#include "lobby/UI/CommonTip.h"
#include "ui/ButtonBinding.h"

namespace UI {

namespace {

GameClient::AdsModule* Ads() {
    GameClient::Client* client = GameClient::Client::Ins().Get();
    return client ? &client->Ads : nullptr;
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

void SetPicture(const engine::Handle<engine::gui::RawImage>& image, std::shared_ptr<engine::gui::Texture> texture) {
    if (engine::gui::RawImage* target = image.Get()) target->SetTexture(std::move(texture));
}

}  // namespace

void DorviAdDialog::Show(RewardCallback onReward) {
    const GameClient::AdsModule* ads = Ads();
    if (!ads || !ads->DorviAdInfo()) return;
    ModMenu* stack = ModMenu::Ins().Get();
    if (!stack) return engine::Log::Error("DorviAdDialog: no client screen stack to show the house ad on");
    stack->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", std::string(ITEM_NAME)}, {std::move(onReward)});
}

void DorviAdDialog::OnCreate() {
    VUI::BindButton(this, engine::Handle<engine::SceneObject>(Owner().Find("Content/BtnReward")), "Content/BtnReward",
                    &DorviAdDialog::OnRewardClick);
    VUI::BindButton(this, engine::Handle<engine::SceneObject>(Owner().Find("Content/BtnBack")), "Content/BtnBack",
                    &DorviAdDialog::OnBackClick);
}

void DorviAdDialog::OnUIShowArgs(const RewardCallback& reward) {
    onReward = reward;
    const GameClient::AdsModule* ads = Ads();
    info = ads ? ads->DorviAdInfo() : nullptr;
    // Both pictures are emptied first, so that nothing from an earlier showing stays visible while
    // the new textures load.
    SetPicture(img, nullptr);
    SetPicture(QRCode, nullptr);
    SetActive(goInstall, info && info->ADType == GameClient::DorviAdType::Install);
    SetActive(goView, info && info->ADType == GameClient::DorviAdType::View);
    if (engine::gui::Button* back = btnBack.Get()) back->Owner().SetActive(false);
    // A delay left from an earlier showing would bring the back button up too soon, so it is
    // stopped before a new one starts.
    StopRoutine(backLater_);
    backLater_ = StartRoutine(ShowBackLater());
    // Without an ad both variants stay hidden and reward taps do nothing, but the delay is already
    // running, so the dialog can still be left.
    if (!info) return;
    info->LoadADTextureAysnc([self = engine::Handle<DorviAdDialog>(this), shown = info] {
        DorviAdDialog* dialog = self.Get();
        // The load may finish after the dialog is gone or shows another ad; comparing with the ad
        // that started it drops such late results.
        if (dialog && dialog->info == shown) dialog->ShowPictures();
    });
}

engine::Routine DorviAdDialog::ShowBackLater() {
    co_await engine::WaitSeconds(BACK_DELAY_SECONDS);
    if (engine::gui::Button* back = btnBack.Get()) back->Owner().SetActive(true);
}

void DorviAdDialog::ShowPictures() {
    SetPicture(img, info->ADTexture);
    SetPicture(QRCode, info->QRCodeTexture);
}

void DorviAdDialog::OnRewardClick() {
    if (!info) return;
    if (info->IsRewarded) return CommonTip::Show(std::string(CLAIMED_TIP));
    info->GetReward([self = engine::Handle<DorviAdDialog>(this)](bool rewarded) {
        DorviAdDialog* dialog = self.Get();
        if (!dialog) return;
        // Copied before closing, so the call below does not depend on what closing does to the
        // dialog. A failed claim leaves the dialog open and still reports false.
        RewardCallback callback = dialog->onReward;
        if (rewarded) dialog->Close();
        if (callback) callback(rewarded);
    });
}

void DorviAdDialog::OnBackClick() { Close(); }

void DorviAdDialog::Close() {
    if (ModMenu* stack = ModMenu::Ins().Get()) stack->Back(true);
}

void DorviAdDialog::OnUIClose() {
    StopRoutine(backLater_);
    if (GameClient::AdsModule* ads = Ads()) ads->CloseDorviAd();
}

}  // namespace UI
