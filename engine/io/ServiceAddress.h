#pragma once

#include <string_view>

#include "engine/core/Settings.h"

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
};

}  // namespace engine::io
