#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "client/GameClient/IBuildConfig.h"
#include "client/VantorCenter/VantorCenter.h"
#include "data/json/JArray.h"
#include "data/json/JObject.h"

namespace GameClient {

// The built-in "ClientConfig" is missing or cannot be deciphered: the installation is damaged and no
// client can start.
class ClientConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The client's configuration: five build fields from the enciphered asset "ClientConfig", and the
// feature flags and addresses from three layers that arrive at run time (the host's initial
// configuration, the platform service's, the host's updates), looked up in the reverse order.
class ClientConfig final : public IBuildConfig {
public:
    using JObjectPtr = ZOdirid::Data::Json::JObjectPtr;

    // A fresh configuration, subscribed to the platform service's configuration.
    ClientConfig();
    ~ClientConfig() override { Unsubscribe(); }
    ClientConfig(const ClientConfig&) = delete;
    ClientConfig& operator=(const ClientConfig&) = delete;
    // Leaves the platform service's notification (at once, when its client goes).
    void Unsubscribe();

    // The asset's object, for Set: a downloaded asset first, the built-in one when that cannot be
    // deciphered; a text that is no object gives an empty one. Throws ClientConfigError when the
    // built-in asset is needed and missing or undecipherable.
    static JObjectPtr LoadAsset();
    // Throws ClientConfigError unless the built-in asset deciphers.
    static void CheckBuiltIn();

    void Set(const ZOdirid::Data::Json::JObject& data) override;
    JObjectPtr ToJson() const override;

    // The layered value of a key: the host's update, else the service's, else the host's initial one.
    ZOdirid::Data::Json::JTokenPtr operator[](std::string_view name) const;

    void UpdateNativeConfig(const JObjectPtr& config);
    void UpdateServerConfig(const JObjectPtr& config);
    void UpdateThirdConfig(const JObjectPtr& config);
    // Recomputes the layered fields.
    void Update();

    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    std::string CheckUpdateURL;
    std::string FeedbackURL;
    std::string ShareURL;
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseDorvi = false;
    std::string DorviAppID;
    bool IsTelmar = false;
    ZOdirid::Data::Json::JArrayPtr AdHideTime;
    JObjectPtr NativeConfig = std::make_shared<ZOdirid::Data::Json::JObject>();
    JObjectPtr ServerConfig = std::make_shared<ZOdirid::Data::Json::JObject>();
    JObjectPtr ThirdConfig = std::make_shared<ZOdirid::Data::Json::JObject>();
    // At least 1: the interstitial pacing divides by it.
    int levelWinNumShowInter = 3;
    bool SupportEvaluate = false;

private:
    void UpdateLayer(ZOdirid::Data::Json::JObject& layer, const JObjectPtr& config);

    ZOdirid::VantorCenter::VantorCenter::ConfigHandlers::Listener serverSubscription_;
};

}  // namespace GameClient
