/*
 * Carries the client's calls to the host and the host's answers back. A call's name becomes a
 * number, the number becomes the host's own method name, and Call passes the arguments on. A
 * handler cannot cross to the host, so it is stored in the NativeDelegate and only its id is sent.
 * The host answers with that id through AndroidDelegate, which queues the answer for the main
 * thread, where the delegate finds the handler. Init must come first, as it installs this way
 * back.
 */
#include "client/GameClient/NativeModule.h"

#include <map>
#include <memory>

#include "client/GameClient/Client.h"
#include "client/GameClient/Defines.h"
#include "client/UI/QRCodeDialog.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/DeviceIdentifier.h"

namespace GameClient {

using engine::platform::Host;
using engine::platform::HostMap;
using engine::platform::HostResult;
using engine::platform::HostValue;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;

namespace {

// These numbers are agreed with the host: changing one would make its name call another method.
// The numbers 7 to 9, 13, 14 and 38 have no name here.
const std::map<std::string, int, std::less<>>& funcIdMap() {
    static const std::map<std::string, int, std::less<>> ids = {
        {"ins", 0},           {"setCallback", 1},      {"reportEvent", 2},     {"getChannelName", 3},
        {"getPkgType", 4},    {"getDeviceID", 5},      {"getDeviceInfo", 6},   {"init", 10},
        {"login", 11},        {"logout", 12},          {"openUserCenter", 15}, {"quit", 16},
        {"openWebView", 17},  {"review", 18},          {"moreGame", 19},       {"initAds", 20},
        {"isVideoAdsReady", 21}, {"showVideoAds", 22}, {"showInterAds", 23},   {"showBannerAds", 24},
        {"hideBannerAds", 25}, {"showNativeAds", 26},  {"hideNativeAds", 27},  {"showFloatAds", 28},
        {"hideFloatAds", 29}, {"initLeaderboard", 30}, {"showLeaderboard", 31}, {"reportLeaderboard", 32},
        {"share", 33},        {"vibrator", 34},        {"connectSNS", 35},     {"localNotification", 36},
        {"cleanNotification", 37}, {"home", 39},
    };
    return ids;
}

constexpr std::string_view kZeroGuid = "00000000-0000-0000-0000-000000000000";

std::string& DeviceIdCache() {
    static std::string id;
    return id;
}
// Once the cache is cleared, the next GetDeviceID reads the stored identifier again.
const engine::StaticReset resetDeviceId{[] { DeviceIdCache().clear(); }};

// The proxy the host calls back through. Its calls may come on any thread: they wait in the host's
// queue for the main thread, in order.
class AndroidDelegate final : public engine::platform::HostCallbacks {
public:
    void onCallback(int id, const std::string& content) override {
        // The content is captured by value, since the reference may be dead when the queue runs
        // this. The client is looked up only then, so an answer arriving after its end is dropped.
        Host::Post([id, content] {
            if (Client* client = Client::Ins().Get()) client->Native.Delegate().OnCallback(id, content);
        });
    }
    void onEvent(const std::string& evt, const std::string& content) override {
        Host::Post([evt, content] {
            if (Client* client = Client::Ins().Get()) client->Native.Delegate().OnEvent(evt, content);
        });
    }
};

// A report's number as the host's Double, made from the value's text.
double NumberOf(const std::any& value) {
    // any_cast matches the exact type and converts nothing: an unsigned number or a const char*
    // falls through to the exception.
    if (const auto* v = std::any_cast<int>(&value)) return *v;
    if (const auto* v = std::any_cast<std::int64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<float>(&value)) return *v;
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? 1 : 0;
    throw std::invalid_argument("A report parameter must be a text or a number");
}

std::string RemoveSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

// Fails in two ways, told apart by the message: the name is not in the table ("not found in
// dict"), or the host has no method for its number.
std::string NativeModule::getFunc(const std::string& name) {
    const auto found = funcIdMap().find(name);
    if (found == funcIdMap().end()) throw NativeFuncError("NativeFunc " + name + " not found in dict");
    std::string method = Host::Current().GetFunc(found->second);
    if (method.empty()) throw NativeFuncError("NativeFunc " + name + " not found");
    return method;
}

HostResult NativeModule::Call(const std::string& name, std::vector<HostValue> args) {
    return Host::Current().Call(getFunc(name), args);
}

std::string NativeModule::CallText(const std::string& name) {
    const HostResult result = Call(name);
    // A result of another kind counts as empty text, which GetDeviceID takes as no answer.
    const auto* text = std::get_if<std::string>(&result);
    return text ? *text : std::string();
}

void NativeModule::Init(std::function<void()> done) {
    // Drops the handlers of an earlier start, so it must precede the registration below; whatever
    // was registered before Init is lost.
    nativeDelegate = NativeDelegate();
    RegisterEvent(std::string(Defines::ConfigUpdateEvent), NativeDelegate::EventHandler::FromCallable([](const JObjectPtr& content) {
        if (Client* client = Client::Ins().Get()) client->Config.UpdateThirdConfig(content);
    }));
    // Must precede "init", whose reply comes back through this proxy.
    Call("setCallback", {std::shared_ptr<engine::platform::HostCallbacks>(std::make_shared<AndroidDelegate>())});
    const int id = nativeDelegate.WrapCallback([done = std::move(done)](const JObjectPtr& reply) {
        Client* client = Client::Ins().Get();
        if (!client) return;
        // A reply that is no JSON object counts as an empty one, so the start goes on without host
        // settings.
        const JObjectPtr content = reply ? reply : std::make_shared<JObject>();
        client->Config.UpdateNativeConfig((*content)["Config"]->OptObject());
        client->Login.LoginData = (*content)["LoginData"]->GetObject();
        // Comes last, because the start continues from here and LoginModule::Init reads the
        // configuration.
        done();
    });
    Call("init", {id});
}

std::string NativeModule::GetChannelName() { return CallText("getChannelName"); }
std::string NativeModule::GetPkgType() { return CallText("getPkgType"); }

// Tries the cache, then the stored preference, and only then the host, with the engine's
// identifier as the fallback.
std::string NativeModule::GetDeviceID() {
    std::string& cached = DeviceIdCache();
    if (!cached.empty()) return cached;
    std::string stored = ZOdirid::Security::EncryptedPrefs::GetString(std::string(Defines::SettingUDID), "");
    if (!stored.empty()) return cached = stored;
    // Cached first: a host that cannot answer leaves the engine's identifier for the run.
    cached = engine::platform::DeviceIdentifier::Get();
    std::string answer = RemoveSpaces(CallText("getDeviceID"));
    // An answer of "ab 12" has become "ab12" here; an empty one or kZeroGuid is replaced by the
    // engine's identifier.
    if (answer.empty() || answer == kZeroGuid) answer = cached;
    cached = answer;
    // Whichever identifier won is stored, the fallback included, so later runs return it without
    // asking the host.
    ZOdirid::Security::EncryptedPrefs::SetString(std::string(Defines::SettingUDID), answer);
    return cached;
}

JObjectPtr NativeModule::GetDeviceInfo() { return JObject::OptParse(CallText("getDeviceInfo")); }

// Texts are sent as they are and numbers as doubles: level = 3 arrives as 3.0. A value of another
// type throws before the call, so the whole report is not sent.
void NativeModule::ReportEvent(const std::string& actionId, const std::optional<StatEvent::Params>& parameters) {
    HostMap map;
    map.capacity = parameters ? parameters->size() : 0;
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            if (const auto* text = std::any_cast<std::string>(&value)) {
                map.entries.emplace_back(key, *text);
            } else {
                map.entries.emplace_back(key, NumberOf(value));
            }
        }
    }
    Call("reportEvent", {actionId, std::move(map)});
}

void NativeModule::Login(const JObjectPtr& ext, NativeHandler cb) {
    const int id = nativeDelegate.WrapCallback(std::move(cb));
    // Without a handler the id is -1, and a null ext is sent as an empty object.
    Call("login", {ext ? ext->ToString() : std::string("{}"), id});
}

void NativeModule::Logout() { Call("logout"); }
void NativeModule::OpenUserCenter() { Call("openUserCenter"); }
void NativeModule::Quit() { Call("quit"); }
void NativeModule::Review() { Call("review"); }
void NativeModule::MoreGame() { Call("moreGame"); }
void NativeModule::InitAds() { Call("initAds"); }

void NativeModule::OpenNativeView(const std::string& url) {
    if (url.empty()) return;
    // Recorded before the choice below, so addresses shown as a QR code are listed too.
    openedViews_.push_back(url);
    const Client* client = Client::Ins().Get();
    if (client && client->Config.TVMode) {
        UI::QRCodeDialog::Show(url);
        return;
    }
    Call("openWebView", {url});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    const HostResult result = Call("isVideoAdsReady", {placement});
    // A result that is no bool counts as not ready.
    const auto* ready = std::get_if<bool>(&result);
    return ready && *ready;
}

void NativeModule::ShowVideoAds(const std::string& placement, NativeHandler start, NativeHandler finish) {
    // Each handler gets an id of its own: if the last one given was 4, start gets 5 and finish 6,
    // but with a null start it is -1 and finish gets 5. Each runs at most once, as its id is
    // removed with the first answer; one that is not answered stays in the table.
    const int startId = nativeDelegate.WrapCallback(std::move(start));
    const int finishId = nativeDelegate.WrapCallback(std::move(finish));
    Call("showVideoAds", {placement, startId, finishId});
}

void NativeModule::ShowInterAds(const std::string& placement, NativeHandler start, NativeHandler finish) {
    const int startId = nativeDelegate.WrapCallback(std::move(start));
    const int finishId = nativeDelegate.WrapCallback(std::move(finish));
    Call("showInterAds", {placement, startId, finishId});
}

void NativeModule::ShowBannerAds(const std::string& placement) { Call("showBannerAds", {placement}); }
void NativeModule::HideBannerAds() { Call("hideBannerAds"); }
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) { Call("showNativeAds", {placement, info}); }
void NativeModule::HideNativeAds() { Call("hideNativeAds"); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) { Call("showFloatAds", {placement, info}); }
void NativeModule::HideFloatAds() { Call("hideFloatAds"); }

void NativeModule::ConnectSNS(const std::string& snsName, NativeHandler cb) {
    const int id = nativeDelegate.WrapCallback(std::move(cb));
    Call("connectSNS", {snsName, id});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                     bool isRepeatDay) {
    Call("localNotification", {title, message, time, isRepeatDay});
}

void NativeModule::CleanNotification() { Call("cleanNotification"); }

// Must be called after Init, which replaces the table.
void NativeModule::RegisterEvent(const std::string& evt, NativeDelegate::EventHandler handler) {
    nativeDelegate.RegisterEvent(evt, std::move(handler));
}

void NativeModule::RemoveEvent(const std::string& evt, const NativeDelegate::EventHandler& handler) {
    nativeDelegate.RemoveEvent(evt, handler);
}

// Goes straight to the table and not through the host's queue, so the handlers have run when it
// returns.
void NativeModule::OnEvent(const std::string& evt, const std::string& content) { nativeDelegate.OnEvent(evt, content); }

}  // namespace GameClient
