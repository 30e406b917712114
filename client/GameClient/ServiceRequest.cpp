/*
 * Checks a service's base address and posts forms to it. Base turns a setting into a usable
 * address or nothing, and Post accepts either, so a caller can pass the result straight on.
 * Refusals are logged through ReportOnce, whose set of past messages is shared by all callers.
 */
#include "client/GameClient/ServiceRequest.h"

#include <memory>
#include <set>
#include <utility>

#include "data/http/HttpManager.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/io/ServiceAddress.h"

namespace GameClient {

namespace {

std::set<std::string>& Reported() {
    // Built at first use, so it exists even for a call made during static initialisation.
    static std::set<std::string> reported;
    return reported;
}
void ResetReported() { Reported().clear(); }
const engine::StaticReset resetReported{&ResetReported};

}  // namespace

void ServiceRequest::ReportOnce(const std::string& message) {
    // The full text is the key: insert reports true only for a new message, so a changed address
    // warns again.
    if (Reported().insert(message).second) engine::Log::Warning(message);
}

std::string ServiceRequest::Trimmed(const engine::Setting<std::string>& setting) {
    std::string base = setting.Get();
    // Paths begin with '/', so a final one here would double it. Only one is removed: "base//"
    // gives "base/".
    if (base.ends_with('/')) base.pop_back();
    return base;
}

std::optional<std::string> ServiceRequest::Base(const engine::Setting<std::string>& setting, std::string_view logTag,
                                                std::string_view service, std::string_view consequence) {
    const std::string base = Trimmed(setting);
    const std::string tag(logTag);
    if (base.empty()) {
        ReportOnce(tag + " No " + std::string(service) + " is set (\"" + setting.Key() + "\"): " + std::string(consequence));
        return std::nullopt;
    }
    if (!engine::io::ServiceAddress::IsAllowed(base)) {
        ReportOnce(tag + " Not using the " + std::string(service) + " at \"" + base + "\": it is no https address");
        return std::nullopt;
    }
    return base;
}

void ServiceRequest::Post(const std::optional<std::string>& base, std::string_view path, const engine::io::WebForm& form,
                          std::string_view noServiceError, ZOdirid::Http::OnHttpResponse onResponse) {
    if (!base) {
        // Queues a request that has already failed instead of calling onResponse here, so the
        // caller gets its error the same way as for a request that was sent.
        auto refused = std::make_shared<engine::io::WebRequest>(std::string(path));
        refused->Fail(std::string(noServiceError));
        ZOdirid::Http::HttpManager::Queue(std::move(refused), std::move(onResponse), {},
                                          ZOdirid::Http::HttpManager::DEFAUT_TIMEOUT);
        return;
    }
    engine::io::WebRequestOptions options{.url = *base + std::string(path)};
    form.ApplyTo(options);
    // Must come before Send, which takes the options over.
    engine::io::ServiceAddress::Restrict(options);
    ZOdirid::Http::HttpManager::Send(std::move(options), std::move(onResponse), {},
                                     ZOdirid::Http::HttpManager::DEFAUT_TIMEOUT);
}

}  // namespace GameClient
