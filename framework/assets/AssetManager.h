#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"

// The data asset "Asset/AssetManager": the two timer sprites, each given by its resource path.
class AssetManager final : public engine::res::Asset {
public:
    std::string cookingTimerImg;
    std::string cookFinishTimerImg;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The asset "Asset/AssetManager", asked of the resource loader at every call.
    static engine::res::AssetRef<AssetManager> GetUiAssetManager();
};
