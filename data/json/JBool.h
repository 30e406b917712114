#pragma once

#include "data/json/JValue.h"

namespace ZOdirid::Data::Json {

// true or false; its text is "True" or "False", its JSON text true or false.
class JBool final : public JValue {
public:
    using JToken::OptString;

    explicit JBool(bool flag) : JValue(JType::Bool), value(flag) {}

    bool value;

    bool AsBool() const override { return value; }
    std::optional<bool> GetBool() const override { return value; }
    bool OptBool(bool) const override { return value; }
    std::string OptString(std::string) const override { return ToString(); }

    RawValue Value() const override { return value; }
    void Write(JsonWriter& writer) const override;
    JTokenPtr Copy() const override;
    std::string ToString() const override { return value ? "True" : "False"; }
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override { return value ? 1 : 0; }
};

}  // namespace ZOdirid::Data::Json
