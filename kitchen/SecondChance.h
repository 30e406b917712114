#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/gui/Text.h"

// What the shortage and extra-chance dialogs share: the stock they offer and a booster bought for
// diamonds.
class SecondChance {
public:
    SecondChance() = delete;

    // The stock after prefix, PropLackBtn shown while the stock is below 1, and the level stopped.
    static void ShowStock(engine::gui::Text& text, const std::string& prefix, int stock, engine::SceneObject& propLackBtn);
    // Takes the booster price in diamonds; with fewer, shows "钻石不足" and takes nothing.
    static bool PayPropPrice();
};
