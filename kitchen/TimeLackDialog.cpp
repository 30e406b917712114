/*
 * Offers extra seconds in a stopped level. A booster from stock, one bought for diamonds and a
 * watched video all end in AddTime, which extends the clock, lets time run and closes the dialog;
 * the close button broadcasts game over instead. Each way of gaining time checks that the level is
 * not over before it takes or gives anything.
 */
#include "kitchen/TimeLackDialog.h"

#include <optional>

#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "engine/core/Time.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "framework/assets/Config.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/SecondChance.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "ui/ButtonBinding.h"

void TimeLackDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Extra30STimeNumText", &TimeLackDialog::Extra30STimeNumText);
    v.Field("PropLackBtn", &TimeLackDialog::PropLackBtn);
    v.Field("useBtn", &TimeLackDialog::useBtn);
    v.Field("buyBtn", &TimeLackDialog::buyBtn);
    v.Field("watchVideoBtn", &TimeLackDialog::watchVideoBtn);
    v.Field("closeBtn", &TimeLackDialog::closeBtn);
}

void TimeLackDialog::Show() {
    if (ModWindowDialog::IsLevelOver("TimeLackDialog")) return;
    // Reached only while the level is going on, so a refused call leaves the time scale alone.
    engine::Time::SetTimeScale(0);
    ModWindowDialog::OpenDialog("TimeLackDialog", true);
}

void TimeLackDialog::OnCreate() {
    VUI::BindButton(this, useBtn, "useBtn", &TimeLackDialog::OnUseBtnClick);
    VUI::BindButton(this, buyBtn, "buyBtn", &TimeLackDialog::OnBuyPropBtnClick);
    VUI::BindButton(this, watchVideoBtn, "watchVideoBtn", &TimeLackDialog::OnWatchVideoBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &TimeLackDialog::OnCloseBtnClick);
}

void TimeLackDialog::OnUIShow(const VUI::UIArgs&) {
    GameClient::StatEvent::时间不足.Trigger(std::nullopt);
    SecondChance::ShowStock(*Extra30STimeNumText, " : ", GlobalData::Ins()->ExtraTimeNum(), *PropLackBtn);
}

void TimeLackDialog::AddTime(int seconds) {
    HallSceneManager::Ins()->OrderCanvas_->TopBar_->OnAdd10Seconds(seconds);
    // Undoes the stop made when the dialog was opened; without it the level would stay frozen
    // after the seconds are added.
    engine::Time::SetTimeScale(1);
    ModWindowDialog::CloseTopDialog();
}

void TimeLackDialog::OnUseBtnClick() {
    if (ModWindowDialog::IsLevelOver("TimeLackDialog.OnUseBtnClick")) return;
    GlobalData& player = *GlobalData::Ins();
    ModAchievement::Ins()->AddProgress(AchievementType::UseMoreTime, 1);
    player.ExtraTimeNum(player.ExtraTimeNum() - 1);
    AddTime(UI::Config::Ins()->AddTimePropValue);
}

void TimeLackDialog::OnBuyPropBtnClick() {
    // The order of the two tests matters: PayPropPrice takes diamonds, so it may run only once the
    // level is known to be going on. If payment fails, the dialog stays open.
    if (ModWindowDialog::IsLevelOver("TimeLackDialog.OnBuyPropBtnClick") || !SecondChance::PayPropPrice()) return;
    ModAchievement::Ins()->AddProgress(AchievementType::UseMoreTime, 1);
    // The bought booster is used on the spot, so the stock in ExtraTimeNum does not change.
    AddTime(UI::Config::Ins()->AddTimePropValue);
}

void TimeLackDialog::OnWatchVideoBtnClick() {
    // Without an ad module the tap does nothing and the other choices remain.
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("timeLackVideo", this, &TimeLackDialog::OnTimeVideo);
}

void TimeLackDialog::OnTimeVideo(bool watched) {
    // The level is checked when the video's result arrives, since it may have ended in the
    // meantime. An unwatched video gives nothing and leaves the dialog open.
    if (!watched || ModWindowDialog::IsLevelOver("TimeLackDialog.OnWatchVideoBtnClick")) return;
    AddTime(UI::Config::Ins()->watchVideoAddTimeValue);
}

void TimeLackDialog::OnCloseBtnClick() {
    // Closing comes before the broadcast because it acts on the top dialog, which could be another
    // one if a listener opened it.
    ModWindowDialog::CloseTopDialog();
    Messenger::Broadcast(MessageId::Message_GameOver);
}
