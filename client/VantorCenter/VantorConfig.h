#pragma once

#include <string>

#include "data/json/JObject.h"

namespace ZOdirid::VantorCenter {

// The game's identity at the platform service. The client reads it each time it needs a value and
// keeps none of them.
class VantorConfig {
public:
    virtual ~VantorConfig() = default;
    // The application's id at the service, 32 upper-case hexadecimal digits; empty: none.
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual Data::Json::JObjectPtr DeviceInfo() const = 0;
};

}  // namespace ZOdirid::VantorCenter
