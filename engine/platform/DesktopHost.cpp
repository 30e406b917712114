/*
 * Answers the game's host calls on a desktop, where most services are absent. GetFunc turns a
 * function id into a method name, and Call picks the behaviour by that name, returning a value
 * directly or answering through the callback proxy that "setCallback" stored. Replies carry the id
 * the game passed in its arguments. Ads are the one delayed case: ShowAd queues the finish reply
 * and Poll sends it once its time has come.
 */
#include "engine/platform/DesktopHost.h"

#include <algorithm>
#include <map>

#include "data/json/JsonException.h"
#include "data/json/JObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Browser.h"
#include "engine/platform/DeviceIdentifier.h"

namespace engine::platform {

const Setting<std::string> kHostConfigSetting{"hostConfig", "{}"};
const Setting<std::string> kHostAdModeSetting{"hostAdMode", "none", {"none", "grant", "decline"}};
const Setting<double> kHostAdSecondsSetting{"hostAdSeconds", 3.0};

namespace {

// The function table of the game's bridge: this host's method names are the logical names.
const std::map<int, std::string>& Functions() {
    // Ids 7 to 9, 13, 14 and 38 have no entry, so GetFunc gives an empty name for them. A name
    // listed here need not be handled: "share", for one, falls through to the log line at the end
    // of Call.
    static const std::map<int, std::string> functions = {
        {0, "ins"},          {1, "setCallback"},    {2, "reportEvent"},     {3, "getChannelName"},
        {4, "getPkgType"},   {5, "getDeviceID"},    {6, "getDeviceInfo"},   {10, "init"},
        {11, "login"},       {12, "logout"},        {15, "openUserCenter"}, {16, "quit"},
        {17, "openWebView"}, {18, "review"},        {19, "moreGame"},       {20, "initAds"},
        {21, "isVideoAdsReady"}, {22, "showVideoAds"}, {23, "showInterAds"}, {24, "showBannerAds"},
        {25, "hideBannerAds"}, {26, "showNativeAds"}, {27, "hideNativeAds"}, {28, "showFloatAds"},
        {29, "hideFloatAds"}, {30, "initLeaderboard"}, {31, "showLeaderboard"}, {32, "reportLeaderboard"},
        {33, "share"},       {34, "vibrator"},      {35, "connectSNS"},     {36, "localNotification"},
        {37, "cleanNotification"}, {39, "home"},
    };
    return functions;
}

// Only JsonException means "no"; another exception would pass to the caller.
bool IsJsonObject(const std::string& text) {
    try {
        return ZOdirid::Data::Json::JObject::Parse(text) != nullptr;
    } catch (const ZOdirid::Data::Json::JsonException&) {
        return false;
    }
}

// Gives -1 when the argument is missing or holds another type, a 64-bit integer included. Reply
// drops negative ids, so a call without a usable callback id goes unanswered instead of failing.
int IntArg(const std::vector<HostValue>& args, std::size_t index) {
    if (index >= args.size()) return -1;
    const auto* value = std::get_if<std::int32_t>(&args[index]);
    return value ? *value : -1;
}

}  // namespace

std::string DesktopHost::GetFunc(int id) {
    const auto found = Functions().find(id);
    return found == Functions().end() ? std::string() : found->second;
}

void DesktopHost::Reply(int id, std::string content) {
    // Until "setCallback" has supplied a proxy there is nobody to answer, and the reply is lost,
    // not queued.
    if (id < 0 || !callbacks_) return;
    callbacks_->onCallback(id, content);
}

HostResult DesktopHost::Call(const std::string& method, const std::vector<HostValue>& args) {
    if (method == "ins") return {};
    // An argument of another type leaves the earlier proxy in place, while a null proxy replaces
    // it and silences later replies.
    if (method == "setCallback") {
        if (!args.empty())
            if (const auto* proxy = std::get_if<std::shared_ptr<HostCallbacks>>(&args[0])) callbacks_ = *proxy;
        return {};
    }
    if (method == "init") {
        const std::string config = kHostConfigSetting.Get();
        // Without an answer the client's start would wait for good; a bad setting says so instead.
        if (!IsJsonObject(config)) {
            Log::Error("The setting \"hostConfig\" is no JSON object: the client cannot start");
            return {};
        }
        // The setting is spliced in as raw text, which is why it had to parse first. With the
        // default "{}" the reply is {"Config":{},"LoginData":{}}.
        Reply(IntArg(args, 0), "{\"Config\":" + config + ",\"LoginData\":{}}");
        return {};
    }
    if (method == "getChannelName" || method == "getPkgType") return std::string("desktop");
    if (method == "getDeviceID") return DeviceIdentifier::Get();
    if (method == "getDeviceInfo") return std::string("{\"os\":\"linux\",\"model\":\"desktop\"}");
    if (method == "isVideoAdsReady") return kHostAdModeSetting.Get() != "none";
    if (method == "showVideoAds" || method == "showInterAds") {
        ShowAd(args);
        return {};
    }
    // Here and in "login" the callback id is the second argument, whereas "init" has it first.
    if (method == "connectSNS") {
        Reply(IntArg(args, 1), "{\"Status\":false}");
        return {};
    }
    if (method == "login") {
        Reply(IntArg(args, 1), "{}");
        return {};
    }
    if (method == "quit") {
        Engine::Current().Quit();
        return {};
    }
    if (method == "openWebView") {
        if (!args.empty())
            if (const auto* url = std::get_if<std::string>(&args[0])) io::Browser::Open(*url);
        return {};
    }
    if (method == "reportEvent" || method == "localNotification" || method == "cleanNotification") {
        recorded_.push_back({method, args});
        // Trimmed after the push: the 1001st record drops the oldest, so at most 1000 remain
        // between calls.
        if (recorded_.size() > kRecordLimit) recorded_.pop_front();
        return {};
    }
    // Never the arguments: they may carry what a log must not hold.
    Log::Info("The desktop host has no \"" + method + "\"");
    return {};
}

// The second argument is the id for the start reply, the third the id for the finish reply. The
// start reply goes out before this returns. With the default 3 seconds, an ad shown at 10.0 falls
// due at 13.0 and is answered by the first Poll at or after that time.
void DesktopHost::ShowAd(const std::vector<HostValue>& args) {
    const std::string mode = kHostAdModeSetting.Get();
    if (mode != "grant" && mode != "decline") return;
    Reply(IntArg(args, 1), "{}");
    // Unscaled time: a showing ad freezes scaled time, and the finish must still come.
    due_.push_back({Time::UnscaledTimeSinceStart() + kHostAdSecondsSetting.Get(), IntArg(args, 2),
                    mode == "grant" ? "{\"Status\":true}" : "{\"Status\":false}"});
}

void DesktopHost::Poll() {
    const double now = Time::UnscaledTimeSinceStart();
    // Due replies are moved out of due_ before any is sent, because a callback may call the host
    // again and show another ad. That would push onto due_ while it was being walked.
    std::vector<Due> ready;
    std::erase_if(due_, [&](const Due& due) {
        if (due.at > now) return false;
        ready.push_back(due);
        return true;
    });
    for (const Due& due : ready) Reply(due.id, due.content);
}

}  // namespace engine::platform
