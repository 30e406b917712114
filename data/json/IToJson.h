#pragma once

#include <memory>

namespace ZOdirid::Data::Json {

class JObject;

// Something that turns itself into a JSON object (request bodies, configurations).
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual std::shared_ptr<JObject> ToJson() const = 0;
};

}  // namespace ZOdirid::Data::Json
