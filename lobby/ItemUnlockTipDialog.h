#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "lobby/UI/ShopItemCell.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

// The upgrade tip of one shop item: its value now and at the next level, the price (red when the
// player has fewer coins) and the upgrade, on the current scene's stack.
class ItemUnlockTipDialog : public VUI::UIBehaviour {
public:
    engine::Handle<engine::gui::Text> CutLvPriceText;
    engine::Handle<engine::gui::Text> NextLvPriceText;
    engine::Handle<engine::gui::Text> UpgradeNeedCoinNumText;
    engine::Handle<engine::SceneObject> valueImg, timeImg, NumImg;
    engine::Handle<engine::SceneObject> findCoinBtn, UpgradeBtn;
    engine::Handle<engine::SceneObject> CloseBtn;
    int cutHallIndex = 1;
    int cutCellIndex = 0;
    int CellCutLevel = 1;
    int toNextLvCoin = 0;
    bool isEnoughCoin = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Overlays the current scene's stack with the dimmer and the tip of that item.
    static void Show(const UI::ShopItemCell& shopItem);

    void OnUIShowArgs(const UI::ShopItemCell& shopItem);
    // Buys the next level when the coins suffice and the item is below level 3, then closes.
    void OnUpgradeBtnClick();
    // Pops the current scene's stack; it uses nothing of the dialog.
    static void OnCloseBtnClick();
    void OnFindBtnClick() {}
    // Shows the icon of value kind 1 (a count), 2 (a time) or 3 (a value); any other kind throws
    // std::out_of_range naming iconType, with every icon hidden.
    void ShowIconType(int iconType);

protected:
    void OnCreate() override;

private:
    static void Upgrade(int hall, int slot, int level, int price);

    // The price's colour as laid out, shown when the coins suffice.
    engine::gui::Color priceColor_ = engine::gui::Color::White();
};

inline const bool kItemUnlockTipDialogShowArgs = VUI::UIShowArgs::Register(&ItemUnlockTipDialog::OnUIShowArgs);

FK_TYPE_NAME(ItemUnlockTipDialog, "ItemUnlockTipDialog")
