#include "data/json/TreeBuilder.h"

#include <vector>

#include "data/json/JArray.h"
#include "data/json/JBool.h"
#include "data/json/JDouble.h"
#include "data/json/JFloat.h"
#include "data/json/JInt.h"
#include "data/json/JLong.h"
#include "data/json/JNull.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"
#include "data/json/JsonReader.h"

namespace ZOdirid::Data::Json {

namespace {

bool IsCollection(const JToken& token) { return token.IsObject() || token.IsArray(); }

}  // namespace

JTokenPtr TreeBuilder::Build(JsonReader& reader) {
    JTokenPtr root = Start(reader);
    if (!root || !IsCollection(*root)) return root;
    std::vector<JToken*> open{root.get()};
    while (!open.empty() && reader.Read()) {
        JToken& container = *open.back();
        const JsonToken token = reader.Token();
        if (token == (container.IsArray() ? JsonToken::ArrayEnd : JsonToken::ObjectEnd)) {
            open.pop_back();
            continue;
        }
        std::string name;
        if (container.IsObject()) {
            if (token != JsonToken::PropertyName) continue;
            name = reader.TakeString();
            if (!reader.Read()) break;
        }
        JTokenPtr child = Start(reader);
        // A token that starts no value ends the container early.
        if (!child) {
            open.pop_back();
            continue;
        }
        JToken* nested = IsCollection(*child) ? child.get() : nullptr;
        if (container.IsArray())
            static_cast<JArray&>(container).Add(std::move(child));
        else
            static_cast<JObject&>(container).Set(name, std::move(child));
        if (nested != nullptr) open.push_back(nested);
    }
    return root;
}

JTokenPtr TreeBuilder::Start(JsonReader& reader) {
    const RawValue& value = reader.Value();
    switch (reader.Token()) {
        case JsonToken::Null: return std::make_shared<JNull>();
        case JsonToken::String: return std::make_shared<JString>(reader.TakeString());
        case JsonToken::Boolean: return std::make_shared<JBool>(std::get<bool>(value));
        case JsonToken::Int: return std::make_shared<JInt>(std::get<std::int32_t>(value));
        case JsonToken::Long:
            if (const auto* unsigned_value = std::get_if<std::uint64_t>(&value))
                return JLong::FromUnsigned(*unsigned_value);
            return std::make_shared<JLong>(std::get<std::int64_t>(value));
        case JsonToken::Float: return std::make_shared<JFloat>(std::get<float>(value));
        case JsonToken::Double: return std::make_shared<JDouble>(std::get<double>(value));
        case JsonToken::ArrayStart: return std::make_shared<JArray>();
        case JsonToken::ObjectStart: return std::make_shared<JObject>();
        default: return nullptr;
    }
}

}  // namespace ZOdirid::Data::Json
