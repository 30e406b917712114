/*
 * Keeps the midnight of the last refresh in the encrypted store and derives the remaining time
 * from it, while the diamond count comes from the player state.
 */
#include "progress/ModPig.h"

#include "data/security/EncryptedPrefs.h"
#include "framework/assets/Config.h"
#include "progress/GlobalData.h"
#include "progress/UI/TimeUtil.h"

using ZOdirid::Security::EncryptedPrefs;

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
}

void ModPig::Load() {
    _lastRefreshTime = EncryptedPrefs::GetLong("PigRefreshTime", 0);
    if (CheckRefresh()) Refresh();
}

void ModPig::Refresh() {
    const std::int64_t today = UI::TimeUtil::TodayStamp();
    EncryptedPrefs::SetLong("PigRefreshTime", today);
    _lastRefreshTime = today;
}

int ModPig::PigBankNum() const { return GlobalData::Ins()->PiggBankNum(); }

// With 24-hour days, a refresh stored for Monday's midnight still holds on Tuesday (equal, not
// less) and lapses on Wednesday. A missing time loads as 0 and lapses at once.
bool ModPig::CheckRefresh() const { return _lastRefreshTime < UI::TimeUtil::TodayStamp() - kSecondsPerDay; }

std::int64_t ModPig::RemindTime() const {
    return UI::Config::Ins()->PigBankTime + _lastRefreshTime - UI::TimeUtil::Timestamp();
}
