/*
 * Supplies the answers a token gives when its kind does not override an accessor: As throws, Get
 * is empty and Opt returns the default. Parsing runs the text through a JsonReader into
 * TreeBuilder, and formatting runs the finished tree through a JsonWriter. The Make functions at
 * the end serve the Create template in the header, which can thus build kinds it sees only as
 * forward declarations or not at all. Type errors leave through two throwing helpers, one for
 * accessors and one for failed conversions.
 */
#include "data/json/JToken.h"

#include <exception>
#include <functional>
#include <utility>

#include "data/json/JArray.h"
#include "data/json/JBool.h"
#include "data/json/JDouble.h"
#include "data/json/JFloat.h"
#include "data/json/JInt.h"
#include "data/json/JInvalidTypeException.h"
#include "data/json/JLong.h"
#include "data/json/JNone.h"
#include "data/json/JNull.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/json/TreeBuilder.h"

namespace ZOdirid::Data::Json {

JTokenPtr JToken::Parse(std::string_view text) {
    JsonReader reader(text);
    // Puts the reader on the first token before the builder takes over.
    reader.Read();
    return TreeBuilder::Build(reader);
}

JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr default_value) {
    try {
        // Blank text does not throw, so it gives an empty pointer here and not the default.
        return Parse(text);
    } catch (const std::exception&) {
        return default_value;
    }
}

// ThrowInvalidType is marked noreturn, which is why the As forms need no return statement. A kind
// that supports a family should override its As, Get and Opt forms together, or the ones left out
// keep refusing as below.
std::int32_t JToken::AsInt() const { ThrowInvalidType("AsInt"); }
std::optional<std::int32_t> JToken::GetInt() const { return std::nullopt; }
std::int32_t JToken::OptInt(std::int32_t default_value) const { return default_value; }
std::int64_t JToken::AsLong() const { ThrowInvalidType("AsLong"); }
std::optional<std::int64_t> JToken::GetLong() const { return std::nullopt; }
std::int64_t JToken::OptLong(std::int64_t default_value) const { return default_value; }
float JToken::AsFloat() const { ThrowInvalidType("AsFloat"); }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
float JToken::OptFloat(float default_value) const { return default_value; }
double JToken::AsDouble() const { ThrowInvalidType("AsDouble"); }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
double JToken::OptDouble(double default_value) const { return default_value; }
bool JToken::AsBool() const { ThrowInvalidType("AsBool"); }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
bool JToken::OptBool(bool default_value) const { return default_value; }
std::string JToken::AsString() const { ThrowInvalidType("AsString"); }
std::optional<std::string> JToken::GetString() const { return std::nullopt; }
std::string JToken::OptString(std::string default_value) const { return default_value; }
JObjectPtr JToken::AsObject() const { ThrowInvalidType("AsObject"); }
JObjectPtr JToken::GetObject() const { return nullptr; }
JObjectPtr JToken::OptObject(JObjectPtr default_value) const { return default_value; }
JArrayPtr JToken::AsArray() const { ThrowInvalidType("AsArray"); }
JArrayPtr JToken::GetArray() const { return nullptr; }
JArrayPtr JToken::OptArray(JArrayPtr default_value) const { return default_value; }
JCollectionPtr JToken::AsCollection() const { ThrowInvalidType("AsCollection"); }
JCollectionPtr JToken::GetCollection() const { return nullptr; }
JCollectionPtr JToken::OptCollection(JCollectionPtr default_value) const { return default_value; }
RawValue JToken::AsValue() const { ThrowInvalidType("AsValue"); }
std::optional<RawValue> JToken::GetValue() const { return std::nullopt; }
RawValue JToken::OptValue(RawValue default_value) const { return default_value; }

JObjectPtr JToken::OptObject() const {
    // Calls the virtual overload with an empty default, so a real object returns itself and a new
    // one is allocated only when there is none. Changes made to that new object do not reach this
    // token.
    JObjectPtr object = OptObject(nullptr);
    return object ? object : std::make_shared<JObject>();
}

JArrayPtr JToken::OptArray() const {
    JArrayPtr array = OptArray(nullptr);
    return array ? array : std::make_shared<JArray>();
}

JCollectionPtr JToken::OptCollection() const {
    JCollectionPtr collection = OptCollection(nullptr);
    return collection ? collection : std::make_shared<JArray>();
}

JTokenPtr JToken::operator[](std::string_view /*name*/) const { ThrowInvalidType("Get[string]"); }
JTokenPtr JToken::operator[](std::int32_t /*index*/) const { ThrowInvalidType("Get[int]"); }
void JToken::Set(std::string_view /*name*/, JTokenPtr /*value*/) { ThrowInvalidType("Set[string]"); }
void JToken::Set(std::int32_t /*index*/, JTokenPtr /*value*/) { ThrowInvalidType("Set[int]"); }
std::int32_t JToken::Count() const { ThrowInvalidType("Count"); }
// The path is not split here: asking a number for "a.b" gives a JNone named "a.b".
JTokenPtr JToken::Get(std::string_view path) const { return std::make_shared<JNone>(path); }

std::string JToken::ToFormatString() const {
    JsonWriter writer;
    // Must be set before Write, since the text is produced while the tree is being written.
    writer.SetPrettyPrint(true);
    Write(writer);
    return std::move(writer).ToString();
}

// Identity is the fallback for kinds without a value comparison. The hash below uses the address
// to match, so a kind that overrides one must override the other.
bool JToken::Equals(const JToken& other) const { return this == &other; }

std::size_t JToken::GetHashCode() const { return std::hash<const void*>()(this); }

bool JToken::Equals(const JTokenPtr& a, const JTokenPtr& b) {
    // Reached when at least one pointer is empty: the result is true only if both are. Past this
    // line both can be dereferenced.
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
}

void JToken::ThrowInvalidType(std::string_view operation) const {
    // Carries the kind and the member name along with the operation, so the error can tell which
    // token refused.
    throw JInvalidTypeException(operation, type_, name_);
}

JTokenPtr JToken::MakeNull() { return std::make_shared<JNull>(); }
JTokenPtr JToken::MakeBool(bool value) { return std::make_shared<JBool>(value); }
JTokenPtr JToken::MakeInt(std::int32_t value) { return std::make_shared<JInt>(value); }
// Takes signed values only; an unsigned number above that range is made through
// JLong::FromUnsigned.
JTokenPtr JToken::MakeLong(std::int64_t value) { return std::make_shared<JLong>(value); }
JTokenPtr JToken::MakeFloat(float value) { return std::make_shared<JFloat>(value); }
JTokenPtr JToken::MakeDouble(double value) { return std::make_shared<JDouble>(value); }
JTokenPtr JToken::MakeString(std::string value) { return std::make_shared<JString>(std::move(value)); }

JTokenPtr JToken::MakeArray(std::vector<JTokenPtr> items) {
    auto array = std::make_shared<JArray>();
    // The vector is this function's own, so its pointers are moved out and the items' reference
    // counts stay unchanged.
    for (JTokenPtr& item : items) array->Add(std::move(item));
    return array;
}

void JToken::ThrowCannotCast(const std::string& type_name) {
    // The target is reported as the base token type, since Create found no kind to aim for.
    throw JInvalidTypeException::CannotCast(type_name, TypeName<JToken>());
}

}  // namespace ZOdirid::Data::Json
