#pragma once

#include <cstdint>
#include <string>

#include "data/json/JObject.h"

namespace ZOdirid::Update {

class PatchMap;

// One patch file as the service or the local index describes it.
struct Patch {
    std::int32_t Version = 0;
    float Size = 0;   // as the service states it; added up for display, and the download's size cap
    std::string MD5;  // hexadecimal digest of the file; empty: the file is to be deleted

    bool NeedDelete() const { return MD5.empty(); }
    // {"Version": integer, "Size": number, "MD5": text}
    Data::Json::JObjectPtr ToJObject() const;
    // From a JSON object: "Version" (0 when missing), "Size" (0), "MD5" (empty). Anything but an
    // object gives a patch of version 0, size 0 and no digest.
    static Patch FromJObject(const Data::Json::JToken& data);

    // One member per patch: name → ToJObject().
    static Data::Json::JObjectPtr DicToJObj(const PatchMap& patches);
    // One patch per member, in member order.
    static PatchMap CreateDicFromJObj(const Data::Json::JObject& data);
};

}  // namespace ZOdirid::Update
