#pragma once

#include <optional>
#include <string>

#include "client/GameClient/BaseModule.h"
#include "client/GameClient/StatEvent.h"
#include "client/VantorCenter/VantorConfig.h"

namespace GameClient {

// The analytics module: hands every fired event to the host's analytics and starts the platform
// service client with the game's identity.
class AnalytcsModule final : public BaseModule {
public:
    // The game's identity at the platform service; every value is read anew each time.
    class VantorConfig final : public ZOdirid::VantorCenter::VantorConfig {
    public:
        std::string AppID() const override;
        std::string UDID() const override;
        std::string PkgType() const override;
        // The configuration's version code, ".", the local patch version code ("12.3", "12.-1").
        std::string PkgVersion() const override;
        ZOdirid::Data::Json::JObjectPtr DeviceInfo() const override;
    };

    // Starts the platform service client, sets its account to the device id, then calls done.
    void Init(std::function<void()> done) override;
    void Ready() override {}
    void Destroy() override {}
    void OnStart() {}
    void OnEnd() {}

    // Sends texts as texts and numbers as numbers; any other value goes as its text. The label is
    // not used.
    void Event(const std::string& id, const std::optional<std::string>& label, const std::optional<StatEvent::Params>& param);
    void SetAccount(const std::string& id, const std::string& name);
    void SetValid();
};

}  // namespace GameClient
