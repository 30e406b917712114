/*
 * Wraps an optional text as a token whose string accessors read it directly and whose Opt number
 * and bool forms, defined in the source file, parse it.
 */
#pragma once

#include <optional>
#include <string>

#include "data/json/JValue.h"

namespace ZOdirid::Data::Json {

// Text, stored as WTF-8; it may be absent (written as null). The number and bool options parse the
// text.
class JString final : public JValue {
public:
    using JToken::OptString;

    explicit JString(std::optional<std::string> text) : JValue(JType::String), value(std::move(text)) {}

    // Empty means absent, which GetString reports as such, while AsString and ToString flatten it
    // to "".
    std::optional<std::string> value;

    std::string AsString() const override { return value.value_or(std::string()); }
    std::optional<std::string> GetString() const override { return value; }
    // The default is ignored, even for an absent text, which gives "".
    std::string OptString(std::string) const override { return AsString(); }
    // Only the Opt forms parse. AsInt and GetInt keep the base behaviour, so even a text of digits
    // makes the first throw and the second come back empty; the same holds for the other number
    // and bool families.
    std::int32_t OptInt(std::int32_t default_value) const override;
    std::int64_t OptLong(std::int64_t default_value) const override;
    float OptFloat(float default_value) const override;
    double OptDouble(double default_value) const override;
    bool OptBool(bool default_value) const override;

    RawValue Value() const override;
    void Write(JsonWriter& writer) const override;
    JTokenPtr Copy() const override;
    std::string ToString() const override { return AsString(); }
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
};

}  // namespace ZOdirid::Data::Json
