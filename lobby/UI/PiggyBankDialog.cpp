/*
 * Runs the piggy bank's timed period and pays the bank out after a watched video. On opening, the
 * time since the last close is settled first, then a routine counts down once a second and saves
 * the remainder as it goes. Closing or quitting stamps the time from which the next opening
 * catches up. The bank amount and the period live in GlobalData and its save data, which must
 * exist before the dialog is shown.
 */
#include "lobby/UI/PiggyBankDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/gui/Button.h"
#include "framework/DecimalText.h"
#include "framework/assets/Config.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/RedPointController.h"
#include "lobby/UI/CommonDialog.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/TimeUtil.h"
#include "ui/ButtonBinding.h"
#include "ui/MivoGrey.h"

namespace UI {

namespace {

GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }

// The period is in seconds and must be above zero, because CatchUp takes a remainder by it and
// CountDown starts again from it.
std::int64_t Period() { return Config::Ins()->PigBankTime; }

}  // namespace

void PiggyBankDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/PiggyBankDialog"}, {});
}

void PiggyBankDialog::OnCreate() { VUI::BindButton(this, GetDiamondBtn, "GetDiamondBtn", &PiggyBankDialog::GetPiggyDiamond); }

void PiggyBankDialog::OnUIShow(const VUI::UIArgs&) {
    ShowBank();
    // A stamp of 0 means no close has been recorded, so there is no elapsed time to settle.
    if (Saved().PigBankDisableTime() != 0) CatchUp();
    ShowBank();
    StartRoutine(CountDown());
    // This comes after CatchUp, which can empty or cap the bank. With the default canGetNum, 149
    // diamonds grey the button and 150 do not.
    if (engine::gui::Button* button = GetDiamondBtn ? GetDiamondBtn->GetComponent<engine::gui::Button>() : nullptr)
        MivoGrey::SetBtnDisableGrey(*button, GlobalData::Ins()->PiggBankNum() < canGetNum);
}

void PiggyBankDialog::CatchUp() {
    GlobalData& player = *GlobalData::Ins();
    // A close time in the future means the clock was set back: no time has passed since.
    offsetTime = std::max<std::int64_t>(0, TimeUtil::Timestamp() - Saved().PigBankDisableTime());
    const std::int64_t left = Saved().PigBankRemainingTime();
    if (offsetTime < left) {
        Saved().PigBankRemainingTime(left - offsetTime);
    } else {
        // The time past the end of the old period is wrapped into the current one, however many
        // were missed. With a period of 100, 30 left and 250 elapsed, 220 % 100 is 20, so 80
        // remain; exactly 30 elapsed gives a full 100.
        Saved().PigBankRemainingTime(Period() - (offsetTime - left) % Period());
        player.PiggBankNum(0);
    }
    if (player.PiggBankNum() > canGetMaxNum) player.PiggBankNum(canGetMaxNum);
}

void PiggyBankDialog::ShowBank() {
    const int bank = GlobalData::Ins()->PiggBankNum();
    if (engine::gui::Text* text = DiamondNum.Get()) text->SetContent(DecimalText(bank));
    if (engine::gui::Image* fill = fillImg.Get()) fill->SetFillAmount(static_cast<float>(bank) / static_cast<float>(canGetMaxNum));
}

void PiggyBankDialog::ResetPigDiamond() {
    GlobalData::Ins()->PiggBankNum(0);
    ShowBank();
}

// Works from the saved remainder, which is rewritten after each waited second, so an interrupted
// routine loses no more than the second in progress.
engine::Routine PiggyBankDialog::CountDown() {
    for (;;) {
        remainingTime = Saved().PigBankRemainingTime();
        while (remainingTime > 0) {
            // Hours are divided out separately and do not wrap at a day: 90000 seconds show 25
            // before the colon.
            if (engine::gui::Text* text = TimeText.Get())
                text->SetContent(DecimalText(remainingTime / 3600) + ":" + TimeUtil::FormatTime(remainingTime, "mm:ss"));
            if (remainingTime <= 2) ResetPigDiamond();
            remainingTime -= 1;
            co_await engine::WaitSeconds(1);
            // The bank is already emptied when the count reaches 2, before the period has run out;
            // the test above repeats this for the last displayed seconds.
            if (remainingTime <= 2) ResetPigDiamond();
            Saved().PigBankRemainingTime(remainingTime);
        }
        // The period is over: the bank empties and the next one starts at once.
        ResetPigDiamond();
        Saved().PigBankRemainingTime(Period());
    }
}

void PiggyBankDialog::OnUIClose() { Saved().PigBankDisableTime(TimeUtil::Timestamp()); }

void PiggyBankDialog::OnQuit() { Saved().PigBankDisableTime(TimeUtil::Timestamp()); }

void PiggyBankDialog::GetPiggyDiamond() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client || !client->Ads.IsVideoReady("")) return CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    ModAd* ads = ModAd::Instance().Get();
    if (!ads) return;
    ads->ShowVideo("pigBankDiamond", this, &PiggyBankDialog::OnVideoOver);
    GameClient::StatEvent::存钱罐收钱.Trigger(std::nullopt);
}

// The amount is copied before the bank is emptied, as both the payout and the alert text need it.
// An unfinished video changes nothing.
void PiggyBankDialog::OnVideoOver(bool watched) {
    if (!watched) return;
    GlobalData& player = *GlobalData::Ins();
    const int bank = player.PiggBankNum();
    player.DiamondNum(player.DiamondNum() + bank);
    CommonDialog::Alert(LocalizedUtil::T("UI_PIGGYBANKDIALOG_GETPIGGYDIAMOND", bank), LocalizedUtil::T("UI_MAINBOARD_START_2"), [] {
        if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get()) stack->Back(true);
    });
    ResetPigDiamond();
    if (RedPointController* dots = RedPointController::Ins().Get()) dots->SetPigPoint(false);
}

}  // namespace UI
