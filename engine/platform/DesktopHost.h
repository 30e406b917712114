#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/platform/Host.h"

namespace engine::platform {

// The host's initial configuration that "init" answers with (a JSON object).
extern const Setting<std::string> kHostConfigSetting;
// What ads do: "none" (no video is ready, requests get no reply), "grant" or "decline" (a start
// reply, then after kHostAdSecondsSetting of unscaled time a finish reply watched or not).
extern const Setting<std::string> kHostAdModeSetting;
extern const Setting<double> kHostAdSecondsSetting;

// The host of a desktop: no ad network, no account, no store. It answers what the game needs to
// start offline, keeps the device identifier, opens web pages in the browser and records the
// reports and notifications for tests.
class DesktopHost final : public Host {
public:
    struct Recorded {
        std::string method;
        std::vector<HostValue> args;
    };
    static constexpr std::size_t kRecordLimit = 1000;

    std::string GetFunc(int id) override;
    HostResult Call(const std::string& method, const std::vector<HostValue>& args) override;

    // The last reportEvent, localNotification and cleanNotification calls, oldest first.
    const std::deque<Recorded>& Recordings() const { return recorded_; }

    // Sends the finish replies of ads whose time is up.
    void Poll() override;

private:
    void Reply(int id, std::string content);
    void ShowAd(const std::vector<HostValue>& args);

    struct Due {
        double at;  // unscaled seconds since start
        int id;
        std::string content;
    };

    std::shared_ptr<HostCallbacks> callbacks_;
    std::deque<Recorded> recorded_;
    std::vector<Due> due_;
};

}  // namespace engine::platform
