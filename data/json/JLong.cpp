/*
 * Holds a 64-bit integer whose bits sit in a signed value, while is_unsigned_ marks those to be
 * read as unsigned. Floating conversion, writing, copying and text branch on that mark, so
 * 18446744073709551615, stored as -1, still prints as given.
 */
#include "data/json/JLong.h"

namespace ZOdirid::Data::Json {

std::shared_ptr<JLong> JLong::FromUnsigned(std::uint64_t number) {
    auto token = std::make_shared<JLong>(static_cast<std::int64_t>(number));
    token->is_unsigned_ = true;
    return token;
}

float JLong::AsFloat() const { return is_unsigned_ ? static_cast<float>(Unsigned()) : JNumber::AsFloat(); }

double JLong::AsDouble() const { return is_unsigned_ ? static_cast<double>(Unsigned()) : JNumber::AsDouble(); }

RawValue JLong::Value() const { return is_unsigned_ ? RawValue(Unsigned()) : RawValue(value); }

void JLong::Write(JsonWriter& writer) const {
    if (is_unsigned_)
        writer.Write(Unsigned());
    else
        writer.Write(value);
}

JTokenPtr JLong::Copy() const { return is_unsigned_ ? FromUnsigned(Unsigned()) : std::make_shared<JLong>(value); }

std::string JLong::ToString() const { return is_unsigned_ ? std::to_string(Unsigned()) : JNumber::ToString(); }

bool JLong::Equals(const JToken& other) const {
    // The mark must match too, because -1 and 18446744073709551615 have the same stored value.
    return JNumber::Equals(other) && static_cast<const JLong&>(other).is_unsigned_ == is_unsigned_;
}

}  // namespace ZOdirid::Data::Json
