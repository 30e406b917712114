#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/http/HttpRequest.h"
#include "engine/core/Settings.h"
#include "engine/io/WebForm.h"

namespace GameClient {

// Form posts to one of the maker's services at a base address from a setting. Every post completes
// at a later frame through the HTTP queue, with its 20 s time-out and the service reply cap, and
// stays on https (or loopback http behind the test setting).
class ServiceRequest {
public:
    // The setting's base without a trailing "/", or nothing when it is empty or the address rule
    // refuses it; each of the two is logged once per run, as "<logTag> No <service> is set ..." with
    // what follows from it, or "<logTag> Not using the <service> at ...".
    static std::optional<std::string> Base(const engine::Setting<std::string>& setting, std::string_view logTag,
                                           std::string_view service, std::string_view consequence);
    // Logs the warning the first time this run.
    static void ReportOnce(const std::string& message);
    // The setting's value without a trailing "/", whatever the address rule says of it.
    static std::string Trimmed(const engine::Setting<std::string>& setting);
    // Posts the form to base + path; without a base the request fails as a network error with
    // noServiceError.
    static void Post(const std::optional<std::string>& base, std::string_view path, const engine::io::WebForm& form,
                     std::string_view noServiceError, ZOdirid::Http::OnHttpResponse onResponse);
};

}  // namespace GameClient
