#pragma once

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

// A token with a raw value: a string, a number or a bool. Every value answers the Value family.
class JValue : public JToken {
public:
    // The raw value; nothing for an absent string.
    virtual RawValue Value() const = 0;

    RawValue AsValue() const override { return Value(); }
    std::optional<RawValue> GetValue() const override;
    RawValue OptValue(RawValue default_value) const override;

protected:
    using JToken::JToken;
};

}  // namespace ZOdirid::Data::Json
