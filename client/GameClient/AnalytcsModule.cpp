/*
 * Turns fired events into values the host's analytics accept and gives the platform service client
 * its identity. Events go through Event and Converted to the client's native module, while account
 * calls go straight to VantorCenter. The two paths share no state here, and only the event path
 * needs a live client.
 */
#include "client/GameClient/AnalytcsModule.h"

#include <cstdint>
#include <memory>

#include "client/GameClient/Client.h"
#include "client/GameClient/Defines.h"
#include "client/GameClient/NativeModule.h"
#include "client/VantorCenter/VantorCenter.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Log.h"
#include "progress/ModDailyTask.h"

namespace GameClient {
namespace {

// The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the exact
// stored type without conversion, so each number type has to be tried by name.
template <class Number>
bool Take(const std::any& value, std::optional<double>& number) {
    const auto* found = std::any_cast<Number>(&value);
    if (found) number = static_cast<double>(*found);
    return found != nullptr;
}

// The fold over || stops at the first type that matches. All numbers end as double, so integers
// beyond 2^53 may be rounded; with no match the result stays empty.
template <class... Numbers>
std::optional<double> AsNumber(const std::any& value) {
    std::optional<double> number;
    (Take<Numbers>(value, number) || ...);
    return number;
}

// The value as the host takes it: a text or a number; anything else as its text.
std::any Converted(const std::string& eventId, const std::string& name, const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const std::optional<double> number =
            AsNumber<std::int8_t, std::int16_t, std::int32_t, std::int64_t, long long, std::uint8_t, std::uint16_t,
                     std::uint32_t, std::uint64_t, unsigned long long, float, double, long double>(value))
        return *number;
    if (const auto* flag = std::any_cast<bool>(&value)) return std::string(*flag ? "True" : "False");
    if (const auto* type = std::any_cast<DailyTaskType>(&value)) return ModDailyTask::TypeName(*type);
    // A string literal put into std::any is stored as const char*, not std::string, so it needs
    // its own case.
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    // An empty std::any also ends as the empty text, but without the error line.
    if (value.has_value())
        engine::Log::Error("[AnalytcsModule] The parameter \"" + name + "\" of \"" + eventId + "\" has a type that cannot be reported: it is sent as an empty text");
    return std::string();
}

}  // namespace

std::string AnalytcsModule::VantorConfig::AppID() const { return Defines::VANTOR_CENTER_APPID(); }
std::string AnalytcsModule::VantorConfig::UDID() const { return NativeModule::GetDeviceID(); }
std::string AnalytcsModule::VantorConfig::PkgType() const { return NativeModule::GetPkgType(); }

std::string AnalytcsModule::VantorConfig::PkgVersion() const {
    const Client* client = Client::Ins().Get();
    // Without a client the first part is 0, so patch 3 gives "0.3".
    const int versionCode = client ? client->Config.VersionCode : 0;
    return std::to_string(versionCode) + "." + std::to_string(ZOdirid::Update::UpdateManager::Ins().PatchVersionCode());
}

ZOdirid::Data::Json::JObjectPtr AnalytcsModule::VantorConfig::DeviceInfo() const { return NativeModule::GetDeviceInfo(); }

void AnalytcsModule::Init(std::function<void()> done) {
    // The service client is started before the account is set on it; done comes last, so the next
    // module starts with both in place.
    ZOdirid::VantorCenter::VantorCenter::Init(std::make_shared<VantorConfig>());
    SetAccount(NativeModule::GetDeviceID(), "none");
    done();
}

void AnalytcsModule::Event(const std::string& id, const std::optional<std::string>& label,
                           const std::optional<StatEvent::Params>& param) {
    (void)label;
    Client* client = Client::Ins().Get();
    // Without a client the event is dropped, not queued.
    if (!client) return;
    // No parameters at all is passed on as nullopt, distinct from an empty list.
    if (!param) return client->Native.ReportEvent(id, std::nullopt);
    StatEvent::Params converted;
    converted.reserve(param->size());
    // Parameters are appended one by one, so their order and repeated names are kept.
    for (const auto& [name, value] : *param) converted.emplace_back(name, Converted(id, name, value));
    client->Native.ReportEvent(id, converted);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    ZOdirid::VantorCenter::VantorCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() { ZOdirid::VantorCenter::VantorCenter::SetValid(); }

}  // namespace GameClient
