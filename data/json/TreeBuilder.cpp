/*
 * Turns the reader's token stream into a tree with a loop instead of recursion. Run gets each
 * token from Start and parks it on items_ or members_, chosen by the kind of the container it
 * belongs to, and Close moves the top slice of that stack into the container. All open containers
 * share the two stacks, so they must close innermost first. What Make allocates comes from the
 * arena the constructor made current.
 */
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

// The builder is a temporary, so its hold on the arena goes once Run has returned; from then on
// the tokens made in the arena keep its chunks alive.
JTokenPtr TreeBuilder::Build(JsonReader& reader) { return TreeBuilder(reader).Run(); }

TreeBuilder::TreeBuilder(JsonReader& reader)
    : reader_(reader), arena_(TokenArena::Create()), arena_scope_(*arena_) {
    // Room for usual documents up front rather than growing by steps.
    open_.reserve(16);
    items_.reserve(64);
    members_.reserve(16);
}

JTokenPtr TreeBuilder::Run() {
    JTokenPtr root = Start();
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
            // The name is taken before the next Read moves on to the value; if the text ends
            // there, the name is dropped.
            name = reader_.TakeString();
            if (!reader_.Read()) break;
        }
        JTokenPtr child = Start();
        // A token that starts no value ends the container early.
        if (!child) {
            Close();
            continue;
        }
        // Taken before the move below leaves child empty; the address stays valid because moving a
        // shared pointer does not move the token.
        JToken* nested = IsCollection(*child) ? child.get() : nullptr;
        if (container.IsArray())
            items_.push_back(std::move(child));
        else
            members_.push_back({std::move(name), std::move(child)});
        // The start is measured after the container itself was pushed: an array stored at
        // items_[2] inside another array gets first = 3, so its slice leaves out itself.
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
    for (std::size_t i = open.first; i < members_.size(); ++i) {
        MemberTable::Member& member = members_[i];
        // Must come before Put, which is handed the name as an rvalue.
        member.token->SetName(member.name);
        object.members_.Put(std::move(member.name), std::move(member.token));
    }
    members_.resize(open.first);
}

template <class T, class... Args>
JTokenPtr TreeBuilder::Make(Args&&... args) {
    return std::allocate_shared<T>(TokenArenaAllocator<T>(), std::forward<Args>(args)...);
}

JTokenPtr TreeBuilder::Start() {
    const RawValue& value = reader_.Value();
    switch (reader_.Token()) {
        case JsonToken::Null: return Make<JNull>();
        case JsonToken::String: return Make<JString>(reader_.TakeString());
        case JsonToken::Boolean: return Make<JBool>(std::get<bool>(value));
        case JsonToken::Int: return Make<JInt>(std::get<std::int32_t>(value));
        case JsonToken::Long:
            // A Long token may hold either alternative, and std::get on the wrong one would throw.
            if (const auto* unsigned_value = std::get_if<std::uint64_t>(&value))
                return JLong::FromUnsigned(*unsigned_value);
            return Make<JLong>(std::get<std::int64_t>(value));
        case JsonToken::Float: return Make<JFloat>(std::get<float>(value));
        case JsonToken::Double: return Make<JDouble>(std::get<double>(value));
        case JsonToken::ArrayStart: return Make<JArray>();
        case JsonToken::ObjectStart: return Make<JObject>();
        default: return nullptr;
    }
}

}  // namespace ZOdirid::Data::Json
