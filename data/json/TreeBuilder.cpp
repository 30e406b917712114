#include "data/json/TreeBuilder.h"

#include <string>
#include <utility>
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

JTokenPtr TreeBuilder::Build(JsonReader& reader) { return TreeBuilder(reader).Run(); }

JTokenPtr TreeBuilder::Run() {
    JTokenPtr root = Start(reader_);
    if (!root || !IsCollection(*root)) return root;
    open_.push_back({root.get(), 0});
    while (!open_.empty() && reader_.Read()) {
        const JToken& container = *open_.back().container;
        const JsonToken token = reader_.Token();
        if (token == (container.IsArray() ? JsonToken::ArrayEnd : JsonToken::ObjectEnd)) {
            Close();
            continue;
        }
        std::string name;
        if (container.IsObject()) {
            if (token != JsonToken::PropertyName) continue;
            name = reader_.TakeString();
            if (!reader_.Read()) break;
        }
        JTokenPtr child = Start(reader_);
        // A token that starts no value ends the container early.
        if (!child) {
            Close();
            continue;
        }
        JToken* nested = IsCollection(*child) ? child.get() : nullptr;
        if (container.IsArray())
            items_.push_back(std::move(child));
        else
            members_.push_back({std::move(name), std::move(child)});
        if (nested != nullptr) open_.push_back({nested, nested->IsArray() ? items_.size() : members_.size()});
    }
    // Text that ends inside a value leaves containers open: they keep what was read.
    while (!open_.empty()) Close();
    return root;
}

void TreeBuilder::Close() {
    const Open open = open_.back();
    open_.pop_back();
    if (open.container->IsArray()) {
        auto& array = static_cast<JArray&>(*open.container);
        array.items_.reserve(items_.size() - open.first);
        for (std::size_t i = open.first; i < items_.size(); ++i) array.items_.push_back(std::move(items_[i]));
        items_.resize(open.first);
        return;
    }
    auto& object = static_cast<JObject&>(*open.container);
    object.members_.Reserve(members_.size() - open.first);
    for (std::size_t i = open.first; i < members_.size(); ++i)
        object.Set(members_[i].name, std::move(members_[i].token));
    members_.resize(open.first);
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
