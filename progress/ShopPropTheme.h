#pragma once

#include <string>

namespace UI {

// One entry of the booster shop, authored in the asset "Shop/ShopPropThemes".
struct ShopPropTheme {
    int ShopId = 0;        // 0 … 7, the booster sold
    std::string PropIcon;  // resource path of the picture
    int Price = 0;         // diamonds
    int OwnNum = 0;        // boosters per purchase
    int UnlockLevelIndex = 0;
};

}  // namespace UI
