/*
 * Ties the asset's member strings and string lists to their field names in the data, and fetches
 * the filled asset by its own name through the resource loader.
 */
#include "framework/assets/UIAssetLoad.h"

#include "data/resources/UResources.h"

namespace UI {

// The strings are the keys used in the data, so renaming a member must leave its string as it is.
void UIAssetLoad::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Muffin", &UIAssetLoad::Muffin);
    v.Field("Maple", &UIAssetLoad::Maple);
    v.Field("MayoAndStraw", &UIAssetLoad::MayoAndStraw);
    v.Field("Mayonnaise", &UIAssetLoad::Mayonnaise);
    v.Field("MapleAndCheese", &UIAssetLoad::MapleAndCheese);
    v.Field("Juice", &UIAssetLoad::Juice);
    v.Field("ResFood1", &UIAssetLoad::ResFood1);
    v.Field("ResFood2", &UIAssetLoad::ResFood2);
    v.Field("ResFood3", &UIAssetLoad::ResFood3);
    v.Field("ResFood4", &UIAssetLoad::ResFood4);
    v.Field("DiamondImg", &UIAssetLoad::DiamondImg);
    v.Field("CoinImg", &UIAssetLoad::CoinImg);
    v.Field("DishesImg", &UIAssetLoad::DishesImg);
    v.Field("GoodImg", &UIAssetLoad::GoodImg);
}

engine::res::AssetRef<UIAssetLoad> UIAssetLoad::uiAssetLoader() {
    return ZOdirid::Update::UResources::Load<UIAssetLoad>("UIAssetLoad");
}

}  // namespace UI
