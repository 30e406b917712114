#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/GameClient/BaseModule.h"
#include "client/GameClient/NativeDelegate.h"
#include "client/GameClient/StatEvent.h"
#include "engine/platform/Host.h"

namespace GameClient {

// A logical function the bridge cannot resolve.
class NativeFuncError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The client module that owns the bridge to the host (engine::platform::Host): logical functions by
// id, callbacks as ids, the host's replies and named events, the device id and analytics reports.
class NativeModule final : public BaseModule {
public:
    // Hands the host the proxy, asks it to initialise, and calls done once its reply has fed the
    // configuration's native layer and the login data.
    void Init(std::function<void()> done) override;
    void Ready() override {}
    void Destroy() override {}

    static std::string GetChannelName();
    static std::string GetPkgType();
    // The stored "UDID", else the host's answer without spaces, else the engine's identifier.
    static std::string GetDeviceID();
    static ZOdirid::Data::Json::JObjectPtr GetDeviceInfo();
    void ReportEvent(const std::string& actionId, const std::optional<StatEvent::Params>& parameters);
    void Login(const ZOdirid::Data::Json::JObjectPtr& ext, NativeHandler cb);
    void Logout();
    void OpenUserCenter();
    void Quit();
    // In TV mode the address is shown as a QR code instead; an empty address opens nothing.
    void OpenNativeView(const std::string& url);
    void Review();
    void MoreGame();
    void InitAds();
    bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, NativeHandler start, NativeHandler finish);
    void ShowInterAds(const std::string& placement, NativeHandler start, NativeHandler finish);
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();
    // info: the ad's rectangle as "left|top|width|height".
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    void ConnectSNS(const std::string& snsName, NativeHandler cb);
    void LocalNotification(const std::string& title, const std::string& message, std::int64_t time, bool isRepeatDay);
    void CleanNotification();

    void RegisterEvent(const std::string& evt, NativeDelegate::EventHandler handler);
    void RemoveEvent(const std::string& evt, const NativeDelegate::EventHandler& handler);
    // Runs a named event as if the host had sent it.
    void OnEvent(const std::string& evt, const std::string& content);

    NativeDelegate& Delegate() { return nativeDelegate; }
    // The addresses asked for, in order (empty ones are not kept).
    const std::vector<std::string>& OpenedViews() const { return openedViews_; }

    // The host method of a logical name, resolved again at every call. Throws NativeFuncError
    // ("NativeFunc <name> not found in dict" / "NativeFunc <name> not found").
    static std::string getFunc(const std::string& name);

private:
    static engine::platform::HostResult Call(const std::string& name, std::vector<engine::platform::HostValue> args = {});
    static std::string CallText(const std::string& name);

    NativeDelegate nativeDelegate;
    std::vector<std::string> openedViews_;
};

}  // namespace GameClient
