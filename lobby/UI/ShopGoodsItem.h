#pragma once

#include <any>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/Text.h"
#include "lobby/UI/ShopItemCell.h"
#include "ui/SimpleCellView.h"

namespace UI {

// A cell of the upgrade shop's grid: the item's picture, its price, the lock or the complete mark,
// and the upgrade effect on the item bought last. A tap opens the item's upgrade tip.
class ShopGoodsItem : public SimpleCellView {
public:
    engine::Handle<engine::gui::Image> Icon;
    engine::Handle<engine::gui::Text> PriceText;
    engine::Handle<engine::SceneObject> LockObj;
    engine::Handle<engine::SceneObject> PriceBlock;
    engine::Handle<engine::SceneObject> CompleteImage;
    engine::Handle<engine::gui::Button> buttonSelf;
    engine::Handle<engine::gui::ParticleSystem> upGradePartical;
    ShopItemCell _shopItemCell;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // data holds a ShopItemCell; anything else is logged and leaves the cell as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnLevelCellBtnClick();
    void OnBackBtnClick();

protected:
    void OnCreate() override;

private:
    void ShowIcon();
};

}  // namespace UI

FK_TYPE_NAME(UI::ShopGoodsItem, "UI.ShopGoodsItem")
