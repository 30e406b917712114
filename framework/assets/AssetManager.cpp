/*
 * Ties the asset's field names to its members and loads the asset through UResources.
 */
#include "framework/assets/AssetManager.h"

#include "data/resources/UResources.h"

void AssetManager::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    // The quoted name is what the visitor sees, so renaming the member alone does not change it.
    v.Field("cookingTimerImg", &AssetManager::cookingTimerImg);
    v.Field("cookFinishTimerImg", &AssetManager::cookFinishTimerImg);
}

engine::res::AssetRef<AssetManager> AssetManager::GetUiAssetManager() {
    return ZOdirid::Update::UResources::Load<AssetManager>("Asset/AssetManager");
}
