/*
 * Shows the stamina count and gives points back as time passes. On enabling, CalcTimeToShowStamina
 * pays the whole periods since the saved stamp and stores what is left of the current one; a
 * nonzero rest starts the countdown, which pays one more point at its end and raises PeriodOver.
 * The stored remaining time is shared by the calculation, the countdown and the stamina dialog,
 * which is opened with it.
 */
#include "lobby/StaminaBtn.h"

#include <string>

#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "framework/assets/Config.h"
#include "lobby/UI/CommonDialog.h"
#include "lobby/UI/StaminaDialog.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/TimeUtil.h"

namespace {

constexpr const char* kRemainingKey = "stamina_remain_time";

int MaxStamina() { return UI::Config::Ins()->OriginalStaminaNum; }

// Grants points that came back by time. Each one moves the stamp on by a whole period from where it
// stood, so the same time is never paid twice (the setter's own stamp at 4 would restart it now).
void GrantByTime(GlobalData& player, std::int64_t points, std::int64_t stamp) {
    player.StaminaNum(player.StaminaNum() + static_cast<int>(points));
    // Written after the count, because the count's setter may put its own stamp there.
    player.saveData->StaminaDisableTime(stamp + points * StaminaBtn::kPeriod);
}

}  // namespace

std::int64_t StaminaBtn::RemainingTime() { return ZOdirid::Security::EncryptedPrefs::GetLong(kRemainingKey, 0); }

void StaminaBtn::RemainingTime(std::int64_t seconds) { ZOdirid::Security::EncryptedPrefs::SetLong(kRemainingKey, seconds); }

void StaminaBtn::OnCreate() {
    if (engine::gui::Button* button = AddBtn.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &StaminaBtn::OnAddStaminaClick));
}

void StaminaBtn::OnEnabled() {
    OnStaminaNumChange();
    // Cleared first: the calculation returns early at full stamina or without a stamp, and an old
    // value would then start a countdown.
    RemainingTime(0);
    if (GlobalData* player = GlobalData::Ins().Get())
        listener_ = player->OnStaminaValueChanged.Add([this] { OnStaminaNumChange(); }, this);
    CalcTimeToShowStamina();
    if (RemainingTime() != 0) StartCountDown();
    // Repeated because the calculation may have paid points since the first call.
    OnStaminaNumChange();
}

void StaminaBtn::OnDisabled() {
    if (GlobalData* player = GlobalData::Ins().Get()) player->OnStaminaValueChanged.Remove(listener_);
}

void StaminaBtn::OnStaminaNumChange() {
    const GlobalData* player = GlobalData::Ins().Get();
    if (engine::gui::Text* text = staminaNumText.Get(); text && player)
        text->SetContent(std::to_string(player->StaminaNum()) + "/5");
}

void StaminaBtn::CalcTimeToShowStamina() {
    GlobalData* player = GlobalData::Ins().Get();
    if (!player || !player->saveData || player->StaminaNum() >= MaxStamina()) return;
    std::int64_t stamp = player->saveData->StaminaDisableTime();
    if (stamp <= 0) return;
    const std::int64_t now = UI::TimeUtil::Timestamp();
    if (stamp > now) {
        // The clock was set back: the period starts now rather than when the clock catches up.
        stamp = now;
        player->saveData->StaminaDisableTime(now);
    }
    const std::int64_t away = now - stamp;
    // After 4000 s away, 4000 % 1800 = 400, so 1400 s remain; 4000 / 1800 = 2 points are paid and
    // the stamp moves on by 3600 s.
    RemainingTime(kPeriod - away % kPeriod);
    if (away / kPeriod > 0) GrantByTime(*player, away / kPeriod, stamp);
}

engine::Routine StaminaBtn::MainBoardCountDown() {
    // The stored value is read again at each tick, so a change made elsewhere takes effect within
    // a second.
    while (RemainingTime() > 0) {
        co_await engine::WaitSeconds(1);
        RemainingTime(RemainingTime() - 1);
    }
    GlobalData* player = GlobalData::Ins().Get();
    if (!player || !player->saveData) co_return;
    GrantByTime(*player, 1, player->saveData->StaminaDisableTime());
    // Stored before PeriodOver is raised, so that its listeners already read the new period.
    if (player->StaminaNum() < MaxStamina()) RemainingTime(kPeriod);
    PeriodOver.Invoke();
}

void StaminaBtn::StartCountDown() {
    // Two countdowns would each take a second off the same stored time and run it down at double
    // speed.
    if (!countDown_.IsRunning()) countDown_ = StartRoutine(MainBoardCountDown());
}

void StaminaBtn::OnAddStaminaClick() {
    const GlobalData* player = GlobalData::Ins().Get();
    if (player && player->StaminaNum() < MaxStamina()) {
        UI::StaminaDialog::Show(RemainingTime());
        return;
    }
    UI::CommonDialog::Alert(LocalizedUtil::T("Physical_strength_is_full"), LocalizedUtil::T("UI_MAINBOARD_START_2"), {});
}
