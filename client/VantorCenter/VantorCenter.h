#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/VantorCenter/PlatformService.h"
#include "client/VantorCenter/VantorConfig.h"
#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "engine/core/Component.h"
#include "engine/core/MulticastDelegate.h"

namespace ZOdirid::VantorCenter {

// The game's usage record at the platform service: sessions, logins and the validation mark as
// events in small files under "vantor/", uploaded in batches while the network is reachable, a
// heartbeat at the interval the service sets, and the configuration the service returns.
//
// A static API over one component kept across scene loads, made by the first Init; its frame work
// drives the uploads, the heartbeat and the session file. Every event is on disk from the moment it
// is logged and leaves it only once the service has answered for it.
class VantorCenter final : public engine::Component {
public:
    static constexpr std::int64_t SESSION_INTERVAL = 30;
    static constexpr std::int32_t LOG_BATCH_LIMIT = 50;
    static constexpr std::int64_t LOG_SEND_INTERVAL = 5;
    // Event files older than this go at a roll-over, so an install that never reaches the service
    // keeps a bounded record.
    static constexpr std::int64_t LOG_MAX_AGE = 1209600;
    // The application id of a build that has none of its own: nothing with an "open" event is sent.
    static constexpr std::string_view PLACEHOLDER_APP_ID = "5E0C3A71D94B28F6A1C7E30B9D5F4862";

    using ConfigHandlers = engine::MulticastDelegate<void(const Data::Json::JObjectPtr&)>;

    // Starts the client, or checks the session again on resume.
    static void Init(std::shared_ptr<const VantorConfig> config);
    // Records an account login (nothing when the uid is the current one).
    static void SetAccount(const std::string& uid, const std::string& name);
    // Marks the installation valid, once.
    static void SetValid();

    static const std::optional<std::string>& CurUid();
    static const std::shared_ptr<const VantorConfig>& AppConfig();
    // The configuration the service returned last, and the handlers raised with it.
    static const Data::Json::JObjectPtr& Config();
    static ConfigHandlers& OnConfigInited();

    static void RequestAPI(std::string_view a, const Data::Json::JObjectPtr& p, RequestCallback cb);
    // Empty while there is no service.
    static std::string CheckUpdateURL();
    static std::string FeedBackURL();
    // Asks whether the feedback entry shows a red dot; cb(true) only for a boolean true result.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb);

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    static void ReadStoredValues();
    static void MigrateLegacy();
    static void NewSession();
    static void AddLog(const Data::Json::JObjectPtr& event);
    static void CheckLogFull();
    static void RemoveOldLogs();
    static std::filesystem::path GetNextLogFileName();
    static bool SendLogs();
    static void MergePendingLog();
    static void OnUploaded(const std::filesystem::path& sent, const Data::Json::JArrayPtr& rest,
                           const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                           const Data::Json::JTokenPtr& ret);
    static void SaveParam();
    static void WriteSession(std::int64_t last);
    static bool IsReachable();
    static void StoreAlive();

    float heartbeatTimer = 0;
    float checkSendLogTimer = 100;
    std::int64_t lastSendLog = 0;
    float setAliveTimer = 100;
};

}  // namespace ZOdirid::VantorCenter
