/*
 * Displays the countdown kept by the main board's stamina button and sells or awards stamina.
 * Opening stores the given time in the button, subscribes to the end of its period and starts a
 * routine that redraws every second. A purchase, a fully watched video or the end of the period
 * closes the dialog through the lobby's stack, and closing drops the subscription.
 */
#include "lobby/UI/StaminaDialog.h"

#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/ModAd.h"
#include "client/UI/WatchAdDialog.h"
#include "data/localization/LocalizedUtil.h"
#include "framework/assets/Config.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"
#include "progress/UI/TimeUtil.h"
#include "ui/ButtonBinding.h"

namespace UI {

namespace {

// Null while there is no main board, so callers check it on each use.
StaminaBtn* BoardButton() {
    MainBoard* board = MainBoard::Ins().Get();
    return board ? board->StaminaBtn.Get() : nullptr;
}

}  // namespace

void StaminaDialog::Show(std::int64_t remainingSeconds) {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/StaminaDialog"}, {remainingSeconds});
}

std::int64_t StaminaDialog::RemainingTime() { return StaminaBtn::RemainingTime(); }

void StaminaDialog::RemainingTime(std::int64_t seconds) { StaminaBtn::RemainingTime(seconds); }

void StaminaDialog::OnCreate() {
    VUI::BindButton(this, BuyBtn, "BuyBtn", &StaminaDialog::OnBuyClick);
    VUI::BindButton(this, WatchBtn, "WatchBtn", &StaminaDialog::OnWatchClick);
}

void StaminaDialog::OnUIShowArgs(std::int64_t remainingSeconds) {
    // Comes before the routine starts, since the routine reads its time back from the button and
    // not from the argument.
    RemainingTime(remainingSeconds);
    if (StaminaBtn* button = BoardButton())
        button->PeriodOver.Add(engine::Delegate<void()>(this, &StaminaDialog::Close));
    StartRoutine(ShowCountDown());
}

void StaminaDialog::OnUIClose() {
    // Removal works by an equal delegate, so object and method must be the same pair that
    // OnUIShowArgs added.
    if (StaminaBtn* button = BoardButton()) button->PeriodOver.Remove(engine::Delegate<void()>(this, &StaminaDialog::Close));
}

// The button counts and pays; this only shows its time, and starts its count again when an earlier
// expiry ended it.
engine::Routine StaminaDialog::ShowCountDown() {
    for (;;) {
        if (StaminaBtn* button = BoardButton()) button->StartCountDown();
        ShowTime(RemainingTime());
        co_await engine::WaitSeconds(1);
    }
}

void StaminaDialog::ShowTime(std::int64_t remaining) {
    // The heart fills as time passes: the full period left gives 0, half of it 0.5, nothing left
    // 1. The casts keep the division from being done in integers.
    if (engine::gui::Image* heart = fillHeart.Get())
        heart->SetFillAmount(1.0f - static_cast<float>(remaining) / static_cast<float>(StaminaBtn::kPeriod));
    if (engine::gui::Text* text = TimeText.Get()) text->SetContent(TimeUtil::FormatTime(remaining, "mm:ss"));
}

void StaminaDialog::OnBuyClick() {
    GlobalData& player = *GlobalData::Ins();
    // Too few diamonds charges nothing and offers a video instead; exactly BuyNeedDiamond is
    // enough.
    if (player.DiamondNum() < BuyNeedDiamond) return WatchAdDialog::Show();
    player.DiamondNum(player.DiamondNum() - BuyNeedDiamond);
    // Sets the stamina to the configured amount and does not add to what is there.
    player.StaminaNum(Config::Ins()->OriginalStaminaNum);
    Close();
}

void StaminaDialog::OnWatchClick() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client || !client->Ads.IsVideoReady("")) return CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("stamina_reward_video", this, &StaminaDialog::OnVideoOver);
}

void StaminaDialog::OnVideoOver(bool watched) {
    // A video not watched to the end pays nothing and leaves the dialog open.
    if (!watched) return;
    GlobalData& player = *GlobalData::Ins();
    player.StaminaNum(player.StaminaNum() + 1);
    Close();
}

void StaminaDialog::Close() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
}

}  // namespace UI
