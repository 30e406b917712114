#pragma once

#include <string>
#include <string_view>

#include "engine/core/Settings.h"

namespace GameClient {

// The game's application id at the platform service (32 upper-case hexadecimal digits); by default
// the placeholder of a build that has none, so that nothing with a session start leaves the device.
extern const engine::Setting<std::string> kAppIdSetting;

// The client's constants.
class Defines {
public:
    static std::string VANTOR_CENTER_APPID() { return kAppIdSetting.Get(); }
    static constexpr std::string_view VANTOR_SHARE_URL = "";
    static constexpr std::string_view SettingUDID = "UDID";
    static constexpr std::string_view LogoutEvent = "User.Logout";
    static constexpr std::string_view ConfigUpdateEvent = "Config.Update";
    static constexpr std::string_view LastSignTime = "LastSignTime";
    static constexpr std::string_view SevenDaysSign = "SevenDaysSign";
    static constexpr std::string_view TodaySignNum = "TodaySignNum";
    static constexpr std::string_view IsDoubleSign = "IsDoubleSign";
    static constexpr std::string_view RefreshTime = "RefreshTime";
    static constexpr std::string_view PigRefreshTime = "PigRefreshTime";
    static constexpr std::string_view AchievementInfo = "AchievementInfo";
    static constexpr std::string_view FlushTask = "FlushTask";
    static constexpr std::string_view TodayTask = "TodayTask";
    static constexpr std::string_view TodayTaskInfo = "TodayTaskInfo";
};

}  // namespace GameClient
