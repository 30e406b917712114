#pragma once

#include <string>

namespace engine::platform {

// The device's identifier: a random UUID made on first use and kept in the data directory
// ("device-id"), so it survives restarts. No hardware id is ever read.
class DeviceIdentifier {
public:
    static std::string Get();
};

}  // namespace engine::platform
