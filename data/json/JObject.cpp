/*
 * Keeps an object's members in a MemberTable and makes sure that a stored token is never an empty
 * pointer and carries its member name. Lookups and stores by index go through the decimal name, so
 * both forms reach the same member. Parsing reuses JToken::Parse and then narrows the root, while
 * destruction can first hand nested collections over for release.
 */
#include "data/json/JObject.h"

#include <exception>

#include "data/json/JNone.h"
#include "data/json/JNull.h"
#include "data/json/TreeWalk.h"

namespace ZOdirid::Data::Json {

JObject::~JObject() {
    const DestroyScope scope;
    // Has to come before the members are cleared, because nested collections are taken out of the
    // members themselves.
    if (scope.Deep()) ReleaseNested();
    members_.Clear();
}

JObjectPtr JObject::Parse(std::string_view text) {
    JTokenPtr root = JToken::Parse(text);
    // Blank text gives an empty root, so the pointer is tested before the kind; the kind test
    // makes the cast valid.
    return root && root->IsObject() ? std::static_pointer_cast<JObject>(root) : nullptr;
}

JObjectPtr JObject::OptParse(std::string_view text) { return OptParse(text, std::make_shared<JObject>()); }

JObjectPtr JObject::OptParse(std::string_view text, JObjectPtr default_value) {
    try {
        JObjectPtr root = Parse(text);
        return root ? root : default_value;
    } catch (const std::exception&) {
        return default_value;
    }
}

JTokenPtr JObject::operator[](std::string_view name) const {
    if (const JTokenPtr* member = members_.Find(name)) return *member;
    return std::make_shared<JNone>(name);
}

JTokenPtr JObject::operator[](std::int32_t index) const { return (*this)[std::to_string(index)]; }

void JObject::Set(std::string_view name, JTokenPtr value) {
    // Must precede SetName, which dereferences the pointer.
    if (!value) value = std::make_shared<JNull>();
    // Renames the token itself, not a copy: one token stored as "a" and then as "b" in another
    // object answers "b" from both.
    value->SetName(name);
    members_.Put(name, std::move(value));
}

void JObject::Set(std::int32_t index, JTokenPtr value) { Set(std::to_string(index), std::move(value)); }

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(members_.Size());
    for (const Member& member : members_.Members()) keys.push_back(member.name);
    return keys;
}

JObject& JObject::Merge(const JObject& other) {
    TreeWalk::Merge(*this, other);
    return *this;
}

JObjectPtr JObject::AsObject() const { return std::static_pointer_cast<JObject>(Self()); }

std::shared_ptr<JCollection> JObject::NewEmpty() const { return std::make_shared<JObject>(); }

void JObject::TakeNestedCollections(std::vector<JTokenPtr>& out) {
    for (Member& member : members_.Members()) {
        JTokenPtr& token = member.token;
        // A count of 1 means this object is the sole owner; a token held elsewhere stays put.
        // Moving leaves an empty pointer in the member, so this suits only an object that is being
        // taken apart.
        if (token.use_count() == 1 && (token->IsObject() || token->IsArray())) out.push_back(std::move(token));
    }
}

}  // namespace ZOdirid::Data::Json
