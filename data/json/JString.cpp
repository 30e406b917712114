/*
 * Answers the lenient number and bool accessors by parsing the text, and keeps an absent text
 * distinct from an empty one in raw value, output and equality.
 */
#include "data/json/JString.h"

#include <functional>

#include "data/json/JsonWriter.h"
#include "data/json/NumberText.h"

namespace ZOdirid::Data::Json {

std::int32_t JString::OptInt(std::int32_t default_value) const {
    // Two failures lead to the default: no text at all, or text that ParseInt32 does not accept.
    // The other Opt parsers below follow the same pattern.
    return value ? NumberText::ParseInt32(*value).value_or(default_value) : default_value;
}

std::int64_t JString::OptLong(std::int64_t default_value) const {
    return value ? NumberText::ParseInt64(*value).value_or(default_value) : default_value;
}

float JString::OptFloat(float default_value) const {
    return value ? NumberText::ParseFloat(*value).value_or(default_value) : default_value;
}

double JString::OptDouble(double default_value) const {
    return value ? NumberText::ParseDouble(*value).value_or(default_value) : default_value;
}

bool JString::OptBool(bool default_value) const {
    return value ? NumberText::ParseBool(*value).value_or(default_value) : default_value;
}

RawValue JString::Value() const { return value ? RawValue(*value) : RawValue(); }

void JString::Write(JsonWriter& writer) const {
    if (value)
        writer.Write(*value);
    else
        writer.Write(static_cast<const char*>(nullptr));
}

// Passes the optional itself, so an absent text stays absent in the copy.
JTokenPtr JString::Copy() const { return std::make_shared<JString>(value); }

bool JString::Equals(const JToken& other) const {
    const auto* text = dynamic_cast<const JString*>(&other);
    // Compares the optionals: two absent texts are equal, but an absent one differs from "". A
    // token of another class fails the cast and is unequal.
    return text != nullptr && text->value == value;
}

std::size_t JString::GetHashCode() const { return value ? std::hash<std::string>()(*value) : 0; }

}  // namespace ZOdirid::Data::Json
