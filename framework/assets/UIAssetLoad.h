#pragma once

#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"

namespace UI {

// The data asset "UIAssetLoad": scene-object templates, each given by its resource path.
class UIAssetLoad final : public engine::res::Asset {
public:
    std::string Muffin;
    std::string Maple;
    std::string MayoAndStraw;
    std::string Mayonnaise;
    std::string MapleAndCheese;
    std::string Juice;
    // The dishes of restaurants 1 to 4, by dish index.
    std::vector<std::string> ResFood1;
    std::vector<std::string> ResFood2;
    std::vector<std::string> ResFood3;
    std::vector<std::string> ResFood4;
    std::string DiamondImg;  // the icon of the diamond reward animation
    std::string CoinImg;
    std::string DishesImg;
    std::string GoodImg;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The asset "UIAssetLoad", asked of the resource loader at every call.
    static engine::res::AssetRef<UIAssetLoad> uiAssetLoader();
};

}  // namespace UI
