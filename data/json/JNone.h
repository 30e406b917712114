#pragma once

#include <string>
#include <string_view>

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

// A member or path that does not exist; a lookup makes one carrying the missing name and never
// stores it. Written as null. Any two are equal, whatever their names.
class JNone final : public JToken {
public:
    explicit JNone(std::string_view name = {});

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    bool Equals(const JToken& other) const override { return other.IsNone(); }
    std::size_t GetHashCode() const override { return 0; }
};

}  // namespace ZOdirid::Data::Json
