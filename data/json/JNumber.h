/*
 * Holds one number and answers the numeric accessors from it, so a concrete kind overrides only
 * what differs. The Get and Opt forms call the virtual As forms, which convert through NumberCast;
 * a kind that overrides AsFloat, as JLong does, thereby changes GetFloat and OptFloat too. Text,
 * equality, hash and copy start from the same held value.
 */
#pragma once

#include <charconv>
#include <functional>
#include <memory>
#include <typeinfo>

#include "data/json/JValue.h"
#include "data/json/JsonWriter.h"
#include "data/json/NumberCast.h"
#include "data/json/NumberText.h"

namespace ZOdirid::Data::Json {

// The four number kinds share their answers: every number family converts from the held value,
// and OptString gives the number's text. Derived is the kind itself, T the type of its value.
template <class Derived, class T>
class JNumber : public JValue {
public:
    using JToken::OptString;

    // Equality and hash follow this field, so changing it while the token is a key in a hash
    // container breaks lookup.
    T value;

    std::int32_t AsInt() const override { return NumberCast<std::int32_t>(value); }
    std::optional<std::int32_t> GetInt() const override { return AsInt(); }
    std::int32_t OptInt(std::int32_t) const override { return AsInt(); }
    std::int64_t AsLong() const override { return NumberCast<std::int64_t>(value); }
    std::optional<std::int64_t> GetLong() const override { return AsLong(); }
    std::int64_t OptLong(std::int64_t) const override { return AsLong(); }
    float AsFloat() const override { return NumberCast<float>(value); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    float OptFloat(float) const override { return AsFloat(); }
    double AsDouble() const override { return NumberCast<double>(value); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    double OptDouble(double) const override { return AsDouble(); }
    std::string OptString(std::string) const override { return ToString(); }

    RawValue Value() const override { return value; }
    void Write(JsonWriter& writer) const override { writer.Write(value); }
    // Passes on only the value; a kind with further state, such as JLong with its unsigned flag,
    // has to override this.
    JTokenPtr Copy() const override { return std::make_shared<Derived>(value); }

    std::string ToString() const override {
        if constexpr (std::is_floating_point_v<T>) {
            return NumberText::General(value, std::is_same_v<T, float> ? NumberText::kFloatDigits
                                                                       : NumberText::kDoubleDigits);
        } else {
            // The longest signed 64-bit text, -9223372036854775808, takes 20 characters, so
            // to_chars cannot run out of room. It writes no terminator, hence the string is built
            // up to the returned end pointer.
            char buffer[24];
            return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
        }
    }

    bool Equals(const JToken& other) const override {
        // The exact class must match, so an int 5 and a long 5 differ; the check also makes the
        // cast valid.
        return typeid(other) == typeid(*this) && static_cast<const JNumber&>(other).value == value;
    }
    std::size_t GetHashCode() const override { return std::hash<T>()(value); }

protected:
    explicit JNumber(T number) : JValue(JType::Number), value(number) {}
};

}  // namespace ZOdirid::Data::Json
