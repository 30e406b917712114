/*
 * Restores the saved week at load, moves it on at the first start of a local day, and schedules
 * the daily-bonus dialog. A stored midnight tells whether the day was already handled, and the
 * distance from the last claim picks the slot to offer. A claim stores its time at once, while the
 * slot states and the offered index stay in memory until Save writes them. Load has to run first,
 * since the day step works from the fields it fills.
 */
#include "progress/ModSign.h"

#include <algorithm>
#include <memory>

#include "data/json/JObject.h"
#include "data/security/EncryptedPrefs.h"
#include "framework/DecimalText.h"
#include "framework/KTool/Timer.h"
#include "framework/UI/Utils.h"
#include "lobby/UI/DailyBonusDialog.h"
#include "progress/GlobalData.h"
#include "progress/UI/TimeUtil.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Security::EncryptedPrefs;

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr float kDialogDelaySeconds = 1;
}  // namespace

void ModSign::Load() {
    const std::int64_t today = UI::TimeUtil::TodayStamp();
    _lastSignTime = EncryptedPrefs::GetLong("LastSignTime", 0);
    TodayNum = EncryptedPrefs::GetInt("TodaySignNum", 0);
    // The division drops part days: a claim at 10:00 yesterday lies 14 hours before today's
    // midnight and gives 0 + 1 = 1, one a day earlier gives 1 + 1 = 2.
    _lastDay = (today - _lastSignTime) / kSecondsPerDay + 1;
    const auto saved = UI::Utils::GetJson("SevenDaysSign");
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto member = saved->GetObject() ? (*saved)[DecimalText(slot)] : std::make_shared<JObject>();
        _signInfos[slot] = member->OptEnum(SignState::hasnot);
    }
    // The last claim came after today's midnight, so there is nothing left to offer.
    if (today < _lastSignTime) return;
    if (RefreshTime() != today) StartDay(today);
    else if (!CanSign()) return;
    KTool::Timer::WaitToDo(engine::Handle<engine::Component>(this), kDialogDelaySeconds, [this] { ShowDialog(); });
}

// The first start of a day: yesterday's unclaimed offer is missed and today's slot is chosen.
void ModSign::StartDay(std::int64_t today) {
    EncryptedPrefs::SetLong("RefreshTime", today);
    EncryptedPrefs::SetInt("IsDoubleSign", 2);
    // Has to precede the new offer, which would otherwise be marked as missed too.
    ReplaceEveryState(SignState::hasselect, SignState::haspass);
    // TodayNum still holds the slot offered last. If slot 3 was claimed yesterday, 1 + 3 = 4 is
    // within the week; after slot 6 the sum is 7 and a new week starts. A missing claim time loads
    // as 0, which makes the day count huge and also starts a week.
    if (_lastDay + TodayNum <= kSlots - 1) OfferAfterLastClaim();
    else StartWeek();
}

void ModSign::ReplaceEveryState(SignState from, SignState to) { std::replace(_signInfos.begin(), _signInfos.end(), from, to); }

// Offers the slot as many places after the last claimed one as days have passed; nothing when no
// slot of the week is claimed.
void ModSign::OfferAfterLastClaim() {
    // Searching from the end finds the latest claim: slot 2 with _lastDay 2 offers slot 4, passing
    // over the missed slot 3.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (_signInfos[slot] != SignState::hasget) continue;
        const std::int64_t offered = slot + _lastDay;
        // A saved week whose last claim lies after today's slot would offer past the week's end.
        if (offered >= kSlots) return StartWeek();
        _signInfos[offered] = SignState::hasselect;
        TodayNum = static_cast<int>(offered);
        return;
    }
}

void ModSign::StartWeek() {
    _signInfos.fill(SignState::hasnot);
    _signInfos[0] = SignState::hasselect;
    TodayNum = 0;
}

void ModSign::Save() {
    EncryptedPrefs::SetInt("TodaySignNum", TodayNum);
    auto week = std::make_shared<JObject>();
    for (int slot = 0; slot < kSlots; ++slot) week->Add(DecimalText(slot), JToken::Create(static_cast<int>(_signInfos[slot])));
    UI::Utils::SaveJson("SevenDaysSign", week);
}

void ModSign::LastSignTime(std::int64_t t) {
    if (_lastSignTime >= UI::TimeUtil::TodayStamp()) return;
    _lastSignTime = t;
    EncryptedPrefs::SetLong("LastSignTime", t);
    // TodayNum may come straight from the store, so its range is checked before it is used as an
    // index.
    if (TodayNum >= 0 && TodayNum < kSlots) _signInfos[TodayNum] = SignState::hasget;
}

int ModSign::RewardMagnification() const { return EncryptedPrefs::GetInt("IsDoubleSign", 0); }

std::int64_t ModSign::RefreshTime() const { return EncryptedPrefs::GetLong("RefreshTime", 0); }

bool ModSign::CanSign() const {
    return std::find(_signInfos.begin(), _signInfos.end(), SignState::hasselect) != _signInfos.end();
}

bool ModSign::IsFullSign() const {
    return std::all_of(_signInfos.begin(), _signInfos.end(), [](SignState state) { return state == SignState::hasget; });
}

void ModSign::ShowDialog() {
    // The timer calls this a second after Load, so the offer is tested again and the player state
    // may be absent.
    const engine::Handle<GlobalData> player = GlobalData::Ins();
    if (CanSign() && player && player->IsFinishGuidance()) UI::DailyBonusDialog::Show();
}
