/*
 * Converts single patches and whole patch sets to and from JSON, with the set conversions applying
 * the single ones member by member and keeping the order.
 */
#include "data/update/Patch.h"

#include "data/update/PatchMap.h"

namespace ZOdirid::Update {

using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;

JObjectPtr Patch::ToJObject() const {
    auto data = std::make_shared<JObject>();
    data->Set("Version", JToken::Create(Version));
    data->Set("Size", JToken::Create(Size));
    data->Set("MD5", JToken::Create(MD5));
    return data;
}

Patch Patch::FromJObject(const JToken& data) {
    // The default patch has an empty MD5, so NeedDelete() is true for an entry that is not an
    // object.
    if (!data.IsObject()) return {};
    return Patch{data["Version"]->OptInt(0), data["Size"]->OptFloat(0), data["MD5"]->OptString("")};
}

JObjectPtr Patch::DicToJObj(const PatchMap& patches) {
    auto data = std::make_shared<JObject>();
    for (const auto& [name, patch] : patches) data->Set(name, patch.ToJObject());
    return data;
}

PatchMap Patch::CreateDicFromJObj(const JObject& data) {
    PatchMap patches;
    // Set replaces by name, so the map holds one entry per name.
    for (const JObject::Member& member : data.Members()) patches.Set(member.name, FromJObject(*member.token));
    return patches;
}

}  // namespace ZOdirid::Update
