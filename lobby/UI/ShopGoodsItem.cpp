/*
 * Turns a ShopItemCell record into what one grid cell shows, and hands the same record to the
 * upgrade tip on a tap. UpdateCell does the work each time the cell is given data and keeps a copy
 * of the record, which ShowIcon and the click handler read later. Since cells are recycled, each
 * state is set both ways, never only switched on.
 */
#include "lobby/UI/ShopGoodsItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/SceneObjectExtension.h"
#include "engine/gui/LayoutRect.h"
#include "framework/DecimalText.h"
#include "lobby/ItemUnlockTipDialog.h"
#include "lobby/LobbyUIMod.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

namespace UI {

void ShopGoodsItem::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Icon", &ShopGoodsItem::Icon);
    v.Field("PriceText", &ShopGoodsItem::PriceText);
    v.Field("LockObj", &ShopGoodsItem::LockObj);
    v.Field("PriceBlock", &ShopGoodsItem::PriceBlock);
    v.Field("CompleteImage", &ShopGoodsItem::CompleteImage);
    v.Field("buttonSelf", &ShopGoodsItem::buttonSelf);
    v.Field("upGradePartical", &ShopGoodsItem::upGradePartical);
}

void ShopGoodsItem::OnCreate() {
    if (engine::gui::Button* button = buttonSelf.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &ShopGoodsItem::OnLevelCellBtnClick));
    else engine::Log::Error("ShopGoodsItem: buttonSelf has no button");
}

void ShopGoodsItem::UpdateCell(SimpleViewHolder& holder, const std::any& data) {
    SimpleCellView::UpdateCell(holder, data);
    // The pointer form of any_cast yields null on a wrong type where the reference form would
    // throw.
    const auto* record = std::any_cast<ShopItemCell>(&data);
    if (!record) {
        engine::Log::Error("ShopGoodsItem: the cell was given no ShopItemCell");
        return;
    }
    // Has to come before ShowIcon, which takes the sprite from this copy.
    _shopItemCell = *record;
    const int level = _shopItemCell.cutLevel;
    ShowIcon();
    if (engine::gui::Text* price = PriceText.Get()) price->SetContent(DecimalText(_shopItemCell.itemPrice));
    SceneObjectExtension::SetShown(LockObj, !_shopItemCell.isUnlock);
    if (engine::gui::Image* icon = Icon.Get()) icon->Owner().SetActive(_shopItemCell.isUnlock);
    // Level 3 is the last. At 3 the complete mark replaces the price; at 0 the price shows but the
    // cell can't be tapped; at 1 and 2 it shows and a tap opens the tip.
    SceneObjectExtension::SetShown(CompleteImage, level > 2);
    SceneObjectExtension::SetShown(PriceBlock, level < 3);
    if (engine::gui::Button* button = buttonSelf.Get()) button->SetInteractable(level == 1 || level == 2);
    engine::gui::ParticleSystem* effect = upGradePartical.Get();
    if (!effect) return;
    // A recycled cell may still play the effect of the slot it showed before.
    if (_shopItemCell.cellIndex == GlobalData::Ins()->saveData->CutUpgradeItemIndex()) effect->Play();
    else effect->Stop();
}

void ShopGoodsItem::ShowIcon() {
    engine::gui::Image* icon = Icon.Get();
    if (!icon) return;
    icon->SetSprite(_shopItemCell.IconImg());
    icon->SetNativeSize();
    engine::gui::LayoutRect* rect = engine::gui::LayoutRect::Of(icon->Owner());
    if (!rect) return;
    // SetNativeSize must already have run, because the height read here is the one kept while the
    // picture is pinned to the parent's top edge. The vertical offset that results is then
    // mirrored: a y of -40 becomes 40.
    rect->SetInsetAndSizeFromParentEdge(engine::gui::RectEdge::Top, 0, rect->Size().y);
    const engine::Vec2 position = rect->AnchoredPosition();
    rect->SetAnchoredPosition({position.x, -position.y});
}

void ShopGoodsItem::OnLevelCellBtnClick() { ItemUnlockTipDialog::Show(_shopItemCell); }

void ShopGoodsItem::OnBackBtnClick() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
}

}  // namespace UI
