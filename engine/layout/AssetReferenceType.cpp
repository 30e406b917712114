/*
 * Turns a JSON null or resource path into an asset and stores it through the derived type's Set;
 * when Read returns false, the field keeps its old value.
 */
#include "engine/layout/AssetReferenceType.h"

#include "engine/layout/LayoutAssets.h"

namespace engine::layout {

bool AssetReferenceType::Read(void* field, const ZOdirid::Data::Json::JToken& json) const {
    if (json.Type() == ZOdirid::Data::Json::JType::Null) {
        Set(field, nullptr);
        return true;
    }
    if (json.Type() != ZOdirid::Data::Json::JType::String) return false;
    std::shared_ptr<const res::Asset> asset = LayoutAssets::Load(json.AsString(), Type());
    if (!asset) return false;
    Set(field, std::move(asset));
    return true;
}

}  // namespace engine::layout
