#pragma once

#include "data/json/IToJson.h"
#include "data/json/JObject.h"

namespace GameClient {

// A configuration filled from a built-in asset's object.
class IBuildConfig : public ZOdirid::Data::Json::IToJson {
public:
    virtual void Set(const ZOdirid::Data::Json::JObject& data) = 0;
};

}  // namespace GameClient
