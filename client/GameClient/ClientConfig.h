#pragma once

#include <cstdint>
#include <string>

namespace GameClient {

// The client's configuration. Until its layers are read, it holds the values a fresh one starts
// with; tests set what they need.
struct ClientConfig {
    std::string Version;
    std::int32_t levelWinNumShowInter = 3;  // levels won between interstitials
};

}  // namespace GameClient
