/*
 * Runs the daily sign-in: OnUIShow draws the days from ModSign and stores today's index in
 * CurrentDayIndex, which the payment later relies on. The claim button pays the plain reward and
 * the video button pays it times ModSign's multiplier. Both end in HasGetReward, which stamps the
 * sign time, redraws the days, starts the icon flight, adds the diamonds and reports the event.
 * ModSign, DataController and GlobalData must exist by then, as they are used without a null
 * check.
 */
#include "lobby/UI/DailyBonusDialog.h"

#include <string>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/DecimalText.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/RedPointController.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/DiamondNum.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "progress/ModSign.h"
#include "progress/UI/TimeUtil.h"
#include "progress/UI/UIStaticDate.h"
#include "ui/MivoGrey.h"

using ZOdirid::Security::EncryptedPrefs;

namespace UI {

namespace {

// A missing button is logged by its field name and the dialog still opens, without that click.
void BindClick(const engine::Handle<engine::gui::Button>& button, const char* field, engine::Delegate<void()> handler) {
    if (engine::gui::Button* live = button.Get()) return live->Clicked().Add(handler);
    engine::Log::Error(std::string("DailyBonusDialog: ") + field + " has no button");
}

void ShowSignDot() {
    const ModSign* sign = ModSign::Ins().Get();
    // Without a ModSign the dot is turned off rather than left as it was.
    if (RedPointController* dots = RedPointController::Ins().Get()) dots->SetSignPoint(sign && sign->CanSign());
}

}  // namespace

void DailyBonusDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("GetBtn", &DailyBonusDialog::GetBtn);
    v.Field("DoubleBtn", &DailyBonusDialog::DoubleBtn);
    v.Field("DoubleBtnText", &DailyBonusDialog::DoubleBtnText);
    v.Field("DailyItems", &DailyBonusDialog::DailyItems);
    v.Field("CurrentDayIndex", &DailyBonusDialog::CurrentDayIndex);
}

void DailyBonusDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/DailyBonusDialog"}, {});
}

void DailyBonusDialog::OnCreate() {
    BindClick(GetBtn, "GetBtn", engine::Delegate<void()>(this, &DailyBonusDialog::OnGetBtnClick));
    BindClick(DoubleBtn, "DoubleBtn", engine::Delegate<void()>(this, &DailyBonusDialog::OnDoubleClick));
}

void DailyBonusDialog::OnUIShow(const VUI::UIArgs&) {
    CheckItemState();
    const ModSign& sign = *ModSign::Ins();
    // TodayNum counts from 0 here, as it indexes _signInfos directly.
    CurrentDayIndex = sign.TodayNum;
    // The two conditions are separate: the claim button locks once today is collected, the video
    // button only when the multiplier is 0. So the video can stay open after a plain claim.
    SetGrey(sign._signInfos.at(static_cast<std::size_t>(CurrentDayIndex)) == SignState::hasget,
            sign.RewardMagnification() == 0);
}

void DailyBonusDialog::SetGrey(bool button1, bool button2) {
    if (engine::gui::Button* claim = GetBtn.Get()) MivoGrey::SetBtnDisableGrey(*claim, button1);
    if (engine::gui::Button* video = DoubleBtn.Get()) MivoGrey::SetBtnDisableGrey(*video, button2);
    engine::gui::Text* text = DoubleBtnText.Get();
    if (!text) return;
    const int magnification = ModSign::Ins()->RewardMagnification();
    // Only 2 and 1 have a label of their own; at 0 the button keeps the text it had.
    if (magnification == 2) text->SetContent(LocalizedUtil::T("UI_DAILYBONUSDIALOG_SETGREY_1"));
    else if (magnification == 1) text->SetContent(LocalizedUtil::T("UI_DAILYBONUSDIALOG_SETGREY"));
}

void DailyBonusDialog::CheckItemState() {
    const ModSign& sign = *ModSign::Ins();
    const DataController& tables = *DataController::Ins();
    // The shorter of the two lists sets the end, so a template with too few or too many cells
    // never reads past either one.
    for (std::size_t i = 0; i < DailyItems.size() && i < ModSign::kSlots; ++i)
        if (DailyItem* item = DailyItems[i].Get()) {
            // Cells count from 0 and rewards from day 1: cell 0 shows the reward of day 1, cell 6
            // that of day 7.
            const int day = static_cast<int>(i) + 1;
            item->SetData(day, tables.GetDailyReward(day), sign._signInfos[i]);
        }
}

void DailyBonusDialog::OnGetBtnClick() {
    // Locks the claim button before anything is paid, and leaves the video button open for the
    // second payment.
    SetGrey(true, false);
    EncryptedPrefs::SetInt("IsDoubleSign", 1);
    HasGetReward(1);
    ShowSignDot();
}

void DailyBonusDialog::OnDoubleClick() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    // With no video ready the player gets a tip and the dialog stays as it was.
    if (!client || !client->Ads.IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
        return;
    }
    ModAd* ads = ModAd::Instance().Get();
    if (!ads) return;
    // The dialog may close while the video runs, so the callback holds a handle and looks the
    // dialog up again at the end.
    const engine::Handle<DailyBonusDialog> self(this);
    ads->ShowVideo("daily_bonus", [self](bool watched) {
        if (DailyBonusDialog* dialog = self.Get()) dialog->OnVideoOver(watched);
        else if (watched) engine::Log::Warning("DailyBonusDialog: the video ended after the dialog closed");
    });
}

void DailyBonusDialog::OnVideoOver(bool watched) {
    if (!watched) return;
    SetGrey(true, true);
    // The multiplier is read before HasGetReward stamps the sign time and before IsDoubleSign
    // changes, so the payment uses the value from before this claim.
    HasGetReward(ModSign::Ins()->RewardMagnification());
    EncryptedPrefs::SetInt("IsDoubleSign", 0);
    ShowSignDot();
}

void DailyBonusDialog::HasGetReward(int magnification) {
    if (ModAchievement* achievements = ModAchievement::Ins().Get()) achievements->AddProgress(AchievementType::PlayDays, 1);
    ModSign& sign = *ModSign::Ins();
    sign.LastSignTime(TimeUtil::Timestamp());
    CheckItemState();
    const auto today = static_cast<std::size_t>(CurrentDayIndex);
    // Turned on after the redraw, so today's cell shows as collected whatever state CheckItemState
    // gave it.
    if (today < DailyItems.size())
        if (DailyItem* item = DailyItems[today].Get())
            if (engine::SceneObject* got = item->HasGetObj.Get()) got->SetActive(true);
    FlyDiamonds();
    const int day = CurrentDayIndex + 1;
    GlobalData& player = *GlobalData::Ins();
    // Index 2 pays the reward of day 3; a reward of 10 at multiplier 2 adds 20. The new total goes
    // in through the DiamondNum setter.
    player.DiamondNum(player.DiamondNum() + DataController::Ins()->GetDailyReward(day) * magnification);
    GameClient::StatEvent::签到.Trigger(GameClient::StatEvent::Params{
        {LocalizedUtil::T("UI_DAILYBONUSDIALOG_HASGETREWARD"), DecimalText(day)},
        {LocalizedUtil::T("UI_DAILYBONUSDIALOG_HASGETREWARD_1"), DecimalText(magnification)},
        {LocalizedUtil::T("UI_DAILYBONUSDIALOG_HASGETREWARD_2"), std::string(sign.IsFullSign() ? "True" : "False")}});
}

// Two icons from today's day to the counter; they pay nothing. The flight runs on the counter, so
// closing the dialog does not cut it short.
void DailyBonusDialog::FlyDiamonds() const {
    DiamondNum* counter = DiamondNum::Ins().Get();
    const auto today = static_cast<std::size_t>(CurrentDayIndex);
    const DailyItem* item = today < DailyItems.size() ? DailyItems[today].Get() : nullptr;
    // The flight needs the counter, its target and today's cell. Without one of them it is
    // skipped, and HasGetReward still pays.
    if (!counter || !counter->AnimTargetPos || !item) return;
    counter->StartRoutine(UIStaticDate::AddDiamonWithAnim(0, 0, item->Owner().GetTransform().Position(),
                                                          counter->AnimTargetPos->GetTransform().Position(), true, nullptr));
}

}  // namespace UI
