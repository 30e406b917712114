#pragma once

#include <memory>
#include <string>

#include "engine/gui/Sprite.h"

namespace UI {

// One item of a restaurant's upgrade shop as the shop board lists it.
struct ShopItemCell {
    std::string spriteName;  // in the atlas "HallOneShop"
    int cutLevel = 0;        // 0 not yet on sale, 1 … 3 owned
    int itemPrice = 0;       // coins for the next level
    bool isUnlock = false;
    int cellIndex = 0;  // the item's slot
    int cellType = 0;   // the kind of value the item's tip shows: 1 a count, 2 a time, 3 a value
    int cutHallIndex = 1;

    // The item's picture, or null when the atlas has no sprite of that name.
    std::shared_ptr<engine::gui::Sprite> IconImg() const;
};

}  // namespace UI
