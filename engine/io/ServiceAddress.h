#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Settings.h"
#include "engine/io/WebRequestOptions.h"

namespace engine::io {

// Lets the game's services use plain http on 127.0.0.1 too: for tests against a local server, never
// for play.
extern const Setting<bool> kAllowLoopbackHttpSetting;

// Which addresses the game's services (the update, its downloads, the platform service) talk to:
// https only, so what they send and receive stays between the game and the server it names.
class ServiceAddress {
public:
    static bool IsAllowed(std::string_view url);
    // Whether requests to the address must stay on https through every redirect.
    static bool IsSecureOnly(std::string_view url);
    // The most a service's reply may hold (setting "serviceReplyMaxBytes"): anything larger is no
    // answer of the service's (a portal's page, a wrong base).
    static std::uint64_t ReplyMaxBytes();
    // Holds a request to the service at its address to both rules: the reply's size and https
    // through every redirect.
    static void Restrict(WebRequestOptions& options);
};

}  // namespace engine::io
