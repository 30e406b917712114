#pragma once

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

// The JSON literal null. Any two are equal.
class JNull final : public JToken {
public:
    JNull() : JToken(JType::Null) {}

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override { return "null"; }
    bool Equals(const JToken& other) const override { return other.IsNull(); }
    std::size_t GetHashCode() const override { return 0; }
};

}  // namespace ZOdirid::Data::Json
