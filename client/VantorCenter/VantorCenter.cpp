#include "client/VantorCenter/VantorCenter.h"

#include <charconv>
#include <utility>
#include <vector>

#include "client/VantorCenter/VantorFiles.h"
#include "data/KeptService.h"
#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/io/Guid.h"
#include "engine/io/PrefStore.h"
#include "engine/io/Reachability.h"
#include "engine/io/UrlEscape.h"

namespace ZOdirid::VantorCenter {

namespace {

using Data::Json::JArray;
using Data::Json::JArrayPtr;
using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;
using Data::Json::JTokenPtr;

constexpr std::string_view PREF_SE_LOG = "V_SESSION_LOG";
constexpr std::string_view PREF_SE_NOW = "V_SESSION_NOW";
constexpr std::string_view PREF_SE_ALIVE = "V_ALIVE";
constexpr std::string_view PREF_HB_INTERVAL = "V_HB_INTERVAL";
constexpr std::string_view PREF_CONFIG = "V_CONFIG";

// The class-wide state; each engine starts with a fresh one.
struct State {
    JObjectPtr Config = std::make_shared<JObject>();
    VantorCenter::ConfigHandlers OnConfigInited;
    std::shared_ptr<const VantorConfig> AppConfig;
    std::optional<std::string> CurUid;
    bool isValid = false;
    std::optional<std::string> sessionID;
    std::int64_t sessionStart = 0;
    std::int32_t hbInterval = 0;
    bool isSendingLog = false;
    JArrayPtr pendingList = std::make_shared<JArray>();
    JArrayPtr logList = std::make_shared<JArray>();
    std::filesystem::path curLogFile;
    bool storedValuesRead = false;
    engine::Handle<VantorCenter> component;
};

State& S() {
    static State state;
    return state;
}
const engine::StaticReset resetState{[] { S() = State{}; }};

std::int64_t NowTime() { return engine::Clock::Current().UnixSeconds(); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

JObjectPtr ReadObject(const std::filesystem::path& file) {
    return JObject::OptParse(VantorFiles::Read(file).value_or(""));
}

JArrayPtr ReadEvents(const std::filesystem::path& file) {
    return JArray::OptParse(VantorFiles::Read(file).value_or(""));
}

JObjectPtr Event(std::string_view type) {
    auto event = std::make_shared<JObject>();
    event->Set("type", JToken::Create(type));
    return event;
}

bool HasOpenEvent(const JArray& batch) {
    for (std::int32_t i = 0; i < batch.Count(); ++i) {
        const JTokenPtr type = (*batch[i])["type"];
        if (type->IsString() && type->AsString() == "open") return true;
    }
    return false;
}

bool IsPlaceholderApp(const VantorConfig* config) {
    return !config || config->AppID().empty() || config->AppID() == VantorCenter::PLACEHOLDER_APP_ID;
}

}  // namespace

void VantorCenter::Init(std::shared_ptr<const VantorConfig> config) {
    State& s = S();
    if (!std::exchange(s.storedValuesRead, true)) ReadStoredValues();
    s.AppConfig = std::move(config);
    std::int64_t last = 0;
    if (VantorFiles::Exists(VantorFiles::SessionFile())) {
        const JObjectPtr session = ReadObject(VantorFiles::SessionFile());
        s.sessionID = (*session)["se"]->GetString();
        s.sessionStart = (*session)["start"]->OptLong(0);
        last = (*session)["last"]->OptLong(0);
    }
    const std::int64_t now = NowTime();
    if (!s.sessionID || last < s.sessionStart || now < last) {
        NewSession();
    } else if (now - last > SESSION_INTERVAL) {
        JObjectPtr close = Event("close");
        close->Set("sid", JToken::Create(*s.sessionID));
        close->Set("time", JToken::Create(last));
        AddLog(close);
        NewSession();
    }
    if (!s.component.Get()) KeptService(s.component, "VantorCenter");
    if (!s.OnConfigInited.IsEmpty()) s.OnConfigInited.Invoke(s.Config);
}

void VantorCenter::ReadStoredValues() {
    State& s = S();
    VantorFiles::Prepare();
    MigrateLegacy();
    if (VantorFiles::Exists(VantorFiles::ParamFile())) {
        const JObjectPtr param = ReadObject(VantorFiles::ParamFile());
        s.hbInterval = (*param)["hbInterval"]->OptInt(0);
        s.isValid = (*param)["isValid"]->OptBool(false);
    }
    s.Config = ReadObject(VantorFiles::ConfigFile());
    const std::vector<std::int64_t> ids = VantorFiles::EventIds();
    if (!ids.empty()) {
        const std::filesystem::path newest = VantorFiles::EventFile(ids.back());
        JArrayPtr events = ReadEvents(newest);
        if (events->Count() > LOG_BATCH_LIMIT - 1) {
            s.curLogFile = GetNextLogFileName();
        } else {
            s.logList = std::move(events);
            s.curLogFile = newest;
        }
    } else {
        s.curLogFile = GetNextLogFileName();
    }
    if (VantorFiles::Exists(VantorFiles::PendingFile())) {
        s.pendingList = ReadEvents(VantorFiles::PendingFile());
        MergePendingLog();
    }
}

void VantorCenter::MigrateLegacy() {
    engine::io::PrefStore& prefs = engine::io::PrefStore::Current();
    if (prefs.HasKey(PREF_HB_INTERVAL)) {
        JObject param;
        param.Set("hbInterval", JToken::Create(prefs.GetInt(PREF_HB_INTERVAL, 0)));
        VantorFiles::Write(VantorFiles::ParamFile(), param.ToString());
        prefs.DeleteKey(PREF_HB_INTERVAL);
    }
    if (prefs.HasKey(PREF_CONFIG)) {
        VantorFiles::Write(VantorFiles::ConfigFile(), prefs.GetString(PREF_CONFIG));
        prefs.DeleteKey(PREF_CONFIG);
    }
    std::int64_t alive = 0;
    if (prefs.HasKey(PREF_SE_ALIVE)) {
        alive = ParseInt64(prefs.GetString(PREF_SE_ALIVE)).value_or(0);
        prefs.DeleteKey(PREF_SE_ALIVE);
    }
    if (prefs.HasKey(PREF_SE_NOW)) {
        const std::string now = prefs.GetString(PREF_SE_NOW);
        const std::size_t comma = now.find(',');
        // Without a comma or a numeric start there is no session to carry over.
        const std::optional<std::int64_t> start =
            comma == std::string::npos ? std::nullopt : ParseInt64(std::string_view(now).substr(comma + 1));
        const std::string id = now.substr(0, comma);
        if (start && *start > 0 && !id.empty() && alive >= *start) {
            JObject session;
            session.Set("se", JToken::Create(id));
            session.Set("start", JToken::Create(*start));
            session.Set("last", JToken::Create(alive));
            VantorFiles::Write(VantorFiles::SessionFile(), session.ToString());
        }
        prefs.DeleteKey(PREF_SE_NOW);
    }
    if (prefs.HasKey(PREF_SE_LOG)) {
        VantorFiles::Write(GetNextLogFileName(), prefs.GetString(PREF_SE_LOG));
        prefs.DeleteKey(PREF_SE_LOG);
    }
}

void VantorCenter::NewSession() {
    State& s = S();
    s.sessionID = engine::io::Guid::NewHex();
    s.sessionStart = NowTime();
    WriteSession(s.sessionStart);
    JObjectPtr open = Event("open");
    open->Set("sid", JToken::Create(*s.sessionID));
    open->Set("time", JToken::Create(s.sessionStart));
    if (s.CurUid && !s.CurUid->empty()) open->Set("uid", JToken::Create(*s.CurUid));
    AddLog(open);
}

void VantorCenter::SetAccount(const std::string& uid, const std::string& name) {
    State& s = S();
    if (s.CurUid == uid) return;
    s.CurUid = uid;
    JObjectPtr login = Event("login");
    login->Set("time", JToken::Create(NowTime()));
    login->Set("sid", JToken::Create(s.sessionID));
    login->Set("uid", JToken::Create(uid));
    login->Set("name", JToken::Create(name));
    AddLog(login);
}

void VantorCenter::SetValid() {
    State& s = S();
    if (s.isValid) return;
    s.isValid = true;
    SaveParam();
    JObjectPtr valid = Event("valid");
    valid->Set("time", JToken::Create(NowTime()));
    valid->Set("sid", JToken::Create(s.sessionID));
    valid->Set("uid", JToken::Create(s.CurUid));
    AddLog(valid);
}

const std::optional<std::string>& VantorCenter::CurUid() { return S().CurUid; }
const std::shared_ptr<const VantorConfig>& VantorCenter::AppConfig() { return S().AppConfig; }
const JObjectPtr& VantorCenter::Config() { return S().Config; }
VantorCenter::ConfigHandlers& VantorCenter::OnConfigInited() { return S().OnConfigInited; }

void VantorCenter::AddLog(const JObjectPtr& event) {
    State& s = S();
    if (s.isSendingLog) {
        s.pendingList->Add(event);
        VantorFiles::Write(VantorFiles::PendingFile(), s.pendingList->ToString());
        return;
    }
    CheckLogFull();
    s.logList->Add(event);
    VantorFiles::Write(s.curLogFile, s.logList->ToString());
}

void VantorCenter::CheckLogFull() {
    State& s = S();
    if (s.logList->Count() < LOG_BATCH_LIMIT) return;
    RemoveOldLogs();
    s.curLogFile = GetNextLogFileName();
    s.logList = std::make_shared<JArray>();
}

void VantorCenter::RemoveOldLogs() {
    const std::optional<std::int64_t> current = VantorFiles::ParseEventId(S().curLogFile.filename().string());
    const std::int64_t now = NowTime();
    for (const std::int64_t id : VantorFiles::EventIds()) {
        if (current && id > *current) break;
        if (now - id >= LOG_MAX_AGE) VantorFiles::Remove(VantorFiles::EventFile(id));
    }
}

std::filesystem::path VantorCenter::GetNextLogFileName() {
    std::int64_t id = NowTime();
    while (VantorFiles::Exists(VantorFiles::EventFile(id))) ++id;
    return VantorFiles::EventFile(id);
}

bool VantorCenter::SendLogs() {
    State& s = S();
    if (s.isSendingLog) return false;
    const std::vector<std::int64_t> ids = VantorFiles::EventIds();
    if (ids.empty()) return false;
    s.isSendingLog = true;
    const std::filesystem::path sent = VantorFiles::EventFile(ids.front());
    const JArrayPtr events = ReadEvents(sent);
    auto batch = std::make_shared<JArray>();
    JArrayPtr rest;
    for (std::int32_t i = 0; i < events->Count(); ++i) {
        if (i < LOG_BATCH_LIMIT) {
            batch->Add((*events)[i]);
        } else {
            if (!rest) rest = std::make_shared<JArray>();
            rest->Add((*events)[i]);
        }
    }
    auto parameters = std::make_shared<JObject>();
    parameters->Set("logs", batch);
    parameters->Set("time", JToken::Create(NowTime()));
    if (HasOpenEvent(*batch)) {
        const VantorConfig* config = s.AppConfig.get();
        if (IsPlaceholderApp(config)) {
            engine::Log::Error("[VantorCenter] Report failed: AppID is null");
            s.isSendingLog = false;
            return false;
        }
        parameters->Set("appId", JToken::Create(config->AppID()));
        parameters->Set("pkgType", JToken::Create(config->PkgType()));
        parameters->Set("pkgVersion", JToken::Create(config->PkgVersion()));
        parameters->Set("udid", JToken::Create(config->UDID()));
        parameters->Set("info", config->DeviceInfo());
    }
    RequestAPI("Report.Upload", parameters,
               [sent, rest](const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                            const JTokenPtr& ret) { OnUploaded(sent, rest, netErr, err, ret); });
    return true;
}

void VantorCenter::OnUploaded(const std::filesystem::path& sent, const JArrayPtr& rest,
                              const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                              const JTokenPtr& ret) {
    State& s = S();
    // A reply that is no JSON object (a portal's login page, a wrong base) is no answer for the
    // batch: it stays for a later upload like one the network lost.
    const bool unread = err && *err == PlatformService::RESPONSE_FORMAT_ERROR;
    if (netErr || unread) {
        engine::Log::Error("[VantorCenter] Report failed: " + (netErr ? *netErr : *err));
        MergePendingLog();
        s.isSendingLog = false;
        return;
    }
    if (err) engine::Log::Error("[VantorCenter] Report error: " + *err);
    const bool current = sent == s.curLogFile;
    if (!rest) {
        VantorFiles::Remove(sent);
        if (current) {
            s.logList = std::make_shared<JArray>();
            s.curLogFile = GetNextLogFileName();
        }
    } else {
        VantorFiles::Write(sent, rest->ToString());
        if (current) s.logList = rest;
    }
    MergePendingLog();
    s.isSendingLog = false;
    if (!ret || !ret->IsObject()) return;
    const std::int32_t hbTime = (*ret)["hbTime"]->OptInt(0);
    if (hbTime != s.hbInterval) {
        s.hbInterval = hbTime;
        SaveParam();
    }
    if (const JTokenPtr config = (*ret)["config"]; config->IsObject()) {
        s.Config = config->AsObject();
        VantorFiles::Write(VantorFiles::ConfigFile(), s.Config->ToString());
    }
    s.OnConfigInited.Invoke(s.Config);
}

void VantorCenter::MergePendingLog() {
    State& s = S();
    if (s.pendingList->Count() == 0) return;
    CheckLogFull();
    for (std::int32_t i = 0; i < s.pendingList->Count(); ++i) s.logList->Add((*s.pendingList)[i]);
    s.pendingList = std::make_shared<JArray>();
    VantorFiles::Write(s.curLogFile, s.logList->ToString());
    VantorFiles::Remove(VantorFiles::PendingFile());
    CheckLogFull();
}

void VantorCenter::SaveParam() {
    JObject param;
    param.Set("hbInterval", JToken::Create(S().hbInterval));
    if (S().isValid) param.Set("isValid", JToken::Create(true));
    VantorFiles::Write(VantorFiles::ParamFile(), param.ToString());
}

void VantorCenter::WriteSession(std::int64_t last) {
    const State& s = S();
    JObject session;
    session.Set("se", JToken::Create(s.sessionID));
    session.Set("start", JToken::Create(s.sessionStart));
    session.Set("last", JToken::Create(last));
    VantorFiles::Write(VantorFiles::SessionFile(), session.ToString());
}

bool VantorCenter::IsReachable() {
    return engine::io::Reachability::Current() != engine::io::NetworkReachability::NotReachable &&
           PlatformService::BaseUrl().has_value();
}

void VantorCenter::OnUpdate() {
    const float elapsed = engine::Time::UnscaledDeltaTime();
    if (IsReachable()) {
        checkSendLogTimer += elapsed;
        if (checkSendLogTimer >= 1) {
            checkSendLogTimer = 0;
            const std::int64_t now = NowTime();
            if (now - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = now;
        }
        if (S().hbInterval >= 1) {
            heartbeatTimer += elapsed;
            if (heartbeatTimer >= static_cast<float>(S().hbInterval)) {
                heartbeatTimer = 0;
                auto parameters = std::make_shared<JObject>();
                parameters->Set("sessionId", JToken::Create(S().sessionID));
                RequestAPI("Report.Alive", parameters, [](const auto&, const auto&, const auto&) {});
            }
        }
    }
    setAliveTimer += elapsed;
    if (setAliveTimer >= 5) {
        setAliveTimer = 0;
        WriteSession(NowTime());
    }
}

void VantorCenter::StoreAlive() {
    engine::io::PrefStore::Current().SetString(PREF_SE_ALIVE, std::to_string(NowTime()));
}

void VantorCenter::OnApplicationPause(bool paused) {
    if (paused) {
        StoreAlive();
    } else {
        Init(S().AppConfig);
    }
}

void VantorCenter::OnQuit() { StoreAlive(); }

void VantorCenter::OnDestroyed() {
    StoreAlive();
    if (S().component.Get() == this) S().component.Reset();
}

void VantorCenter::RequestAPI(std::string_view a, const JObjectPtr& p, RequestCallback cb) {
    PlatformService::Post(a, p, std::move(cb));
}

std::string VantorCenter::CheckUpdateURL() {
    const std::optional<std::string> base = PlatformService::BaseUrl();
    return base ? *base + "/api/update/check" : std::string();
}

std::string VantorCenter::FeedBackURL() {
    const std::optional<std::string> base = PlatformService::BaseUrl();
    if (!base) return {};
    // Escaped, unlike the service's own pages: an "&", "#" or "+" in a value would cut the query.
    const std::string uid = engine::io::UrlEscape::Escape(S().CurUid.value_or(""));
    const VantorConfig* config = S().AppConfig.get();
    if (!config) return *base + "/feedback?uid=" + uid;
    return *base + "/feedback?appId=" + engine::io::UrlEscape::Escape(config->AppID()) +
           "&udid=" + engine::io::UrlEscape::Escape(config->UDID()) + "&uid=" + uid;
}

void VantorCenter::CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb) {
    // The service is asked about the current account, whatever the caller names.
    (void)uid;
    const VantorConfig* config = S().AppConfig.get();
    if (!config) {
        engine::Log::Error("[VantorCenter] The feedback red point needs the application's configuration");
        cb(false);
        return;
    }
    auto parameters = std::make_shared<JObject>();
    parameters->Set("appId", JToken::Create(config->AppID()));
    parameters->Set("udid", JToken::Create(config->UDID()));
    parameters->Set("uid", JToken::Create(S().CurUid));
    RequestAPI("Feedback.RedPoint", parameters,
               [cb = std::move(cb)](const std::optional<std::string>&, const std::optional<std::string>&,
                                    const JTokenPtr& ret) { cb(ret && ret->IsBool() && ret->AsBool()); });
}

}  // namespace ZOdirid::VantorCenter
