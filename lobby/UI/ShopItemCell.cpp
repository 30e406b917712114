/*
 * Looks the picture up by name at each call; an atlas that fails to load also gives null.
 */
#include "lobby/UI/ShopItemCell.h"

#include "data/resources/UResources.h"
#include "ui/widgets/Atlas.h"

namespace UI {

std::shared_ptr<engine::gui::Sprite> ShopItemCell::IconImg() const {
    const auto atlas = ZOdirid::Update::UResources::Load<Atlas>("HallOneShop");
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace UI
