#include "client/VantorCenter/PlatformService.h"

#include <exception>
#include <memory>
#include <utility>

#include "data/http/HttpManager.h"
#include "data/json/JsonException.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/io/RawDeflate.h"
#include "engine/io/ServiceAddress.h"

namespace ZOdirid::VantorCenter {

namespace {

using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;
using Data::Json::JTokenPtr;

// Empty: this build talks to no platform service.
const engine::Setting<std::string> kBaseUrlSetting{"platformServiceUrl", ""};

constexpr std::string_view kNoService = "No platform service is set";

bool& Reported() {
    static bool reported = false;
    return reported;
}
const engine::StaticReset resetReported{[] { Reported() = false; }};

void ReportOnce(const std::string& message) {
    if (std::exchange(Reported(), true)) return;
    engine::Log::Info("[VantorCenter] " + message);
}

void Deliver(std::string_view action, const RequestCallback& callback, const std::optional<std::string>& netErr,
             const std::optional<std::string>& err, const JTokenPtr& ret) {
    try {
        callback(netErr, err, ret);
    } catch (const std::exception& e) {
        engine::Log::Error("[VantorCenter] The callback of \"" + std::string(action) + "\" threw: " + e.what());
    }
}

// The reply text as the table of outcomes reads it: not an object, a text "E", else "P".
void DeliverReply(std::string_view action, const RequestCallback& callback, const std::string& text) {
    JObjectPtr reply;
    try {
        reply = JObject::Parse(text);
    } catch (const Data::Json::JsonException&) {
    }
    if (!reply) {
        Deliver(action, callback, std::nullopt, std::string(PlatformService::RESPONSE_FORMAT_ERROR), nullptr);
        return;
    }
    const JTokenPtr refusal = (*reply)["E"];
    if (refusal->IsString()) {
        Deliver(action, callback, std::nullopt, refusal->AsString(), nullptr);
        return;
    }
    Deliver(action, callback, std::nullopt, std::nullopt, (*reply)["P"]);
}

}  // namespace

std::optional<std::string> PlatformService::BaseUrl() {
    const std::string base = kBaseUrlSetting.Get();
    if (base.empty()) {
        ReportOnce("No platform service is set (\"platformServiceUrl\"): events stay on this device");
        return std::nullopt;
    }
    if (!engine::io::ServiceAddress::IsAllowed(base)) {
        ReportOnce("Not using the platform service at \"" + base + "\": it is no https address");
        return std::nullopt;
    }
    return base;
}

std::string PlatformService::ActionPath(std::string_view action) {
    std::string path(action);
    for (char& c : path) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '.') c = '/';
    }
    return path;
}

void PlatformService::Post(std::string_view action, const JObjectPtr& parameters, RequestCallback callback) {
    const std::string name(action);
    Http::OnHttpResponse onResponse = [name, callback = std::move(callback)](const std::optional<std::string>& error,
                                                                             const Http::RequestPtr& www) {
        if (error) {
            Deliver(name, callback, error, std::nullopt, nullptr);
        } else {
            DeliverReply(name, callback, www->Text());
        }
    };
    const std::optional<std::string> base = BaseUrl();
    if (!base) {
        auto refused = std::make_shared<engine::io::WebRequest>(name);
        refused->Fail(std::string(kNoService));
        Http::HttpManager::Queue(std::move(refused), std::move(onResponse), {}, Http::HttpManager::DEFAUT_TIMEOUT);
        return;
    }
    JObject envelope;
    envelope.Set("P", parameters ? JTokenPtr(parameters) : JTokenPtr(std::make_shared<JObject>()));
    engine::io::WebRequestOptions options{
        .url = *base + "/api/" + ActionPath(action),
        .method = engine::io::HttpMethod::Post,
        .body = engine::io::RawDeflate::Compress(envelope.ToString()),
        .headers = {"Content-Type: application/json", "Content-Encoding: deflate"},
    };
    engine::io::ServiceAddress::Restrict(options);
    // Without a time-out a reply that never comes would hold an upload in flight for the whole run.
    Http::HttpManager::Send(std::move(options), std::move(onResponse), {}, Http::HttpManager::DEFAUT_TIMEOUT);
}

}  // namespace ZOdirid::VantorCenter
