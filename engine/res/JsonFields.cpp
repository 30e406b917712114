/*
 * Writes the members of a JSON object into a C++ object through field descriptions, without
 * knowing the object's class. Fill finds the field for each member and hands it to Set, which
 * works out the field's address and calls SetValue; that switches on the field's kind, and lists
 * go through SetList, which calls SetValue again for each item. A Target travels along to name the
 * field in errors. Nothing is rolled back: when a member is refused, the fields set before it keep
 * their new values.
 */
#include "engine/res/JsonFields.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "data/json/JArray.h"
#include "data/json/JValue.h"
#include "engine/core/Culture.h"
#include "engine/res/AssetLoadError.h"

namespace engine::res {

namespace {

using ZOdirid::Data::Json::FieldInfo;
using ZOdirid::Data::Json::FieldKind;
using ZOdirid::Data::Json::FieldType;
using ZOdirid::Data::Json::JArray;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JType;
using ZOdirid::Data::Json::JValue;
using ZOdirid::Data::Json::RawValue;

// What a value was, for the error text: its kind, and the number itself for numbers.
std::string Found(const JToken& token) {
    switch (token.Type()) {
        case JType::Number: return "the number " + token.ToString();
        case JType::String: return "a string";
        case JType::Bool: return "a boolean";
        case JType::Object: return "an object";
        case JType::Array: return "an array";
        case JType::Null:
        case JType::None: break;
    }
    return "null";
}

struct Target {
    // A view of the caller's text, so a Target must not outlive the Fill or Set call it was made
    // for.
    std::string_view where;
    std::string field;  // "CustomerPatience", "ResFood1" item 2
};

// Being noreturn, it lets the callers go on to use the checked value right after the call without
// an else branch.
[[noreturn]] void WrongType(const Target& target, const FieldType& type, const JToken& token) {
    throw AssetLoadError(std::string(target.where) + ": the field " + target.field + " takes " +
                         (type.name.starts_with('I') ? "an " : "a ") + type.name +
                         ", not " + Found(token));
}

// The cast relies on number tokens being JValue objects, so the kind has to be checked before it.
std::optional<RawValue> NumberOf(const JToken& token) {
    if (token.Type() != JType::Number) return std::nullopt;
    return static_cast<const JValue&>(token).Value();
}

// Gives a value only when the number is held as an integer and fits Int. 3000000000 fits an Int64
// field but not an Int32 one, whose maximum is 2147483647; a number held as a float or double is
// refused even when it is whole.
template <class Int>
std::optional<Int> WholeNumber(const RawValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<Int> {
            using V = std::decay_t<decltype(v)>;
            // bool counts as integral in C++ but std::in_range does not compile for it, so it is
            // ruled out here.
            if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
                if (std::in_range<Int>(v)) return static_cast<Int>(v);
            }
            return std::nullopt;
        },
        value);
}

// A Float token holds the nearest float to the text; the shortest text of that float is what the
// author wrote, which a double field then takes exactly.
double DoubleOf(const RawValue& value) {
    // For 0.1 the nearest float is about 0.10000000149, and a plain cast would carry that error
    // into the double. Printing the float gives "0.1", which reads back as the double nearest to
    // 0.1.
    if (const float* f = std::get_if<float>(&value)) {
        // The shortest text of a float takes about 15 characters at most, so the buffer cannot run
        // out and only the end pointer is needed.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, *f).ptr;
        double d = 0;
        std::from_chars(text, end, d);
        return d;
    }
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) return static_cast<double>(v);
            return 0;
        },
        value);
}

// Declared ahead because SetList and SetValue call each other, which is how lists of lists are
// read.
void SetValue(void* target, const FieldType& type, const JToken& token, const Target& where);

void SetList(void* list, const FieldType& type, const JToken& token, const Target& where) {
    if (token.Type() != JType::Array) WrongType(where, type, token);
    const auto& items = static_cast<const JArray&>(token);
    const auto count = static_cast<std::size_t>(items.Count());
    // The list must have its full length before the loop, as at() is asked for each slot by index.
    // The kind was checked above, so a token that is no array leaves the list as it was.
    type.resize(list, count);
    // Items are counted from 0 and the names add up with depth: "Rows" item 2 item 0 is the first
    // value of the third inner list.
    for (std::size_t i = 0; i < count; ++i)
        SetValue(type.at(list, i), *type.element, *items.TokenAt(i),
                 Target{where.where, where.field + " item " + Culture::Invariant().FormatInteger(static_cast<std::int64_t>(i))});
}

// The target must point to an object of the C++ type that the kind stands for, since each cast
// from void* is unchecked. Booleans, strings and numbers are tested before the assignment, so a
// refused one leaves its field as it was.
void SetValue(void* target, const FieldType& type, const JToken& token, const Target& where) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (token.Type() != JType::Bool) WrongType(where, type, token);
            *static_cast<bool*>(target) = token.AsBool();
            return;
        case FieldKind::String:
            if (token.Type() != JType::String) WrongType(where, type, token);
            *static_cast<std::string*>(target) = token.AsString();
            return;
        case FieldKind::Int32:
        case FieldKind::Int64: {
            const std::optional<RawValue> number = NumberOf(token);
            if (!number) WrongType(where, type, token);
            if (type.kind == FieldKind::Int32) {
                const std::optional<std::int32_t> whole = WholeNumber<std::int32_t>(*number);
                if (!whole) WrongType(where, type, token);
                *static_cast<std::int32_t*>(target) = *whole;
            } else {
                const std::optional<std::int64_t> whole = WholeNumber<std::int64_t>(*number);
                if (!whole) WrongType(where, type, token);
                *static_cast<std::int64_t*>(target) = *whole;
            }
            return;
        }
        case FieldKind::Float:
        case FieldKind::Double: {
            const std::optional<RawValue> number = NumberOf(token);
            if (!number) WrongType(where, type, token);
            // A float is stored as it is; only other combinations need the way through double.
            if (type.kind == FieldKind::Float && std::holds_alternative<float>(*number)) {
                *static_cast<float*>(target) = std::get<float>(*number);
                return;
            }
            const double value = DoubleOf(*number);
            if (type.kind == FieldKind::Double) {
                *static_cast<double*>(target) = value;
            } else {
                // Tested before narrowing, because converting a double outside the float range is
                // undefined: 1e39 is refused, the maximum being about 3.4e38. Lost precision is
                // accepted, so 16777217 is stored as 16777216.
                if (std::fabs(value) > std::numeric_limits<float>::max()) WrongType(where, type, token);
                *static_cast<float*>(target) = static_cast<float>(value);
            }
            return;
        }
        case FieldKind::List:
            SetList(target, type, token, where);
            return;
        case FieldKind::Custom:
            // The custom type judges the token itself, and a false result becomes the same error
            // as for the built-in kinds.
            if (!type.custom->Read(target, token)) WrongType(where, type, token);
            return;
    }
}

}  // namespace

void JsonFields::Fill(void* object, const std::vector<FieldInfo>& fields, const ZOdirid::Data::Json::JObject& members,
                      std::string_view where) {
    // The loop runs over the JSON members and not over the fields, so a field the JSON leaves out
    // is never touched.
    for (const auto& member : members.Members()) {
        const FieldInfo* field = ZOdirid::Data::Json::FindField(fields, member.name);
        if (!field) throw AssetLoadError(std::string(where) + ": there is no field \"" + member.name + "\"");
        Set(object, *field, *member.token, where);
    }
}

std::string JsonFields::Describe(const JToken& value) { return Found(value); }

void JsonFields::Set(void* object, const FieldInfo& field, const JToken& value, std::string_view where) {
    // The quotes go on here, around the bare name, so that SetList can add its item number outside
    // them: "ResFood1" item 2.
    SetValue(field.In(object), field.Type(), value, Target{where, "\"" + field.Name() + "\""});
}

}  // namespace engine::res
