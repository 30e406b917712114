#pragma once

#include <string_view>

#include "engine/core/Settings.h"

namespace ZOdirid::Update {

// Lets the update use plain http on 127.0.0.1 too: for tests against a local server, never for play.
extern const engine::Setting<bool> kUpdateLoopbackHttpSetting;

// Which addresses the update talks to: its check, its downloads and their redirects go over https
// only, so what it installs comes from the server it names.
class UpdateAddress {
public:
    static bool IsAllowed(std::string_view url);
    // Whether requests to the address must stay on https through every redirect.
    static bool IsSecureOnly(std::string_view url);
};

}  // namespace ZOdirid::Update
