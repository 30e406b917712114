/*
 * Fills the tip from the shop item given to Show and carries out the purchase. Show hands the cell
 * to the screen stack; OnUIShowArgs takes hall and slot from it, looks up the saved level and the
 * price, and sets texts, colour and icon. The upgrade button and the tutorial's confirm step both
 * end in the static Upgrade, which works on plain values and so needs no live dialog. OnCreate has
 * to run before OnUIShowArgs, because it stores the price colour that the latter restores.
 */
#include "lobby/ItemUnlockTipDialog.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/SceneObjectExtension.h"
#include "engine/gui/Button.h"
#include "framework/DecimalText.h"
#include "lobby/LobbySceneManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModDailyTask.h"

namespace {

// A missing object and an object without a button end in the same logged error, which names the
// field; the other buttons are still bound.
void BindClick(const engine::Handle<engine::SceneObject>& object, const char* field, engine::Delegate<void()> handler) {
    if (engine::gui::Button* button = object ? object->GetComponent<engine::gui::Button>() : nullptr)
        return button->Clicked().Add(handler);
    engine::Log::Error(std::string("ItemUnlockTipDialog: ") + field + " has no button");
}

constexpr engine::gui::Color kShortColor{1, 0, 0, 1};

// A slot outside the returned list reads as 0 instead of indexing past its end: with four values,
// slot 3 gives the last one and slot 4 gives 0.
int ValueAt(int hall, int level, int slot) {
    const std::vector<int>& values = DataController::Ins()->GetCutItemLvSellPrice(hall, level);
    return slot >= 0 && static_cast<std::size_t>(slot) < values.size() ? values[static_cast<std::size_t>(slot)] : 0;
}

}  // namespace

void ItemUnlockTipDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("CutLvPriceText", &ItemUnlockTipDialog::CutLvPriceText);
    v.Field("NextLvPriceText", &ItemUnlockTipDialog::NextLvPriceText);
    v.Field("UpgradeNeedCoinNumText", &ItemUnlockTipDialog::UpgradeNeedCoinNumText);
    v.Field("valueImg", &ItemUnlockTipDialog::valueImg);
    v.Field("timeImg", &ItemUnlockTipDialog::timeImg);
    v.Field("NumImg", &ItemUnlockTipDialog::NumImg);
    v.Field("findCoinBtn", &ItemUnlockTipDialog::findCoinBtn);
    v.Field("UpgradeBtn", &ItemUnlockTipDialog::UpgradeBtn);
    v.Field("CloseBtn", &ItemUnlockTipDialog::CloseBtn);
}

void ItemUnlockTipDialog::Show(const UI::ShopItemCell& shopItem) {
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get())
        stack->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/Dialog/ItemUnlockTipDialog"}, {shopItem});
    else engine::Log::Error("ItemUnlockTipDialog: the scene has no screen stack");
}

void ItemUnlockTipDialog::OnCreate() {
    // Taken before the text is tinted; read later, it could pick up the red of a price the player
    // cannot pay.
    if (const engine::gui::Text* price = UpgradeNeedCoinNumText.Get()) priceColor_ = price->GetColor();
    BindClick(UpgradeBtn, "UpgradeBtn", engine::Delegate<void()>(this, &ItemUnlockTipDialog::OnUpgradeBtnClick));
    BindClick(findCoinBtn, "findCoinBtn", engine::Delegate<void()>(this, &ItemUnlockTipDialog::OnFindBtnClick));
    BindClick(CloseBtn, "CloseBtn", engine::Delegate<void()>(&ItemUnlockTipDialog::OnCloseBtnClick));
}

void ItemUnlockTipDialog::OnUIShowArgs(const UI::ShopItemCell& shopItem) {
    cutHallIndex = shopItem.cutHallIndex;
    cutCellIndex = shopItem.cellIndex;
    GlobalData& player = *GlobalData::Ins();
    const std::vector<int> saved = player.GetCutHallItemLevelArr(cutHallIndex);
    // A slot past the saved list counts as level 0. A negative index becomes a huge size_t and
    // takes the same path.
    CellCutLevel = static_cast<std::size_t>(cutCellIndex) < saved.size() ? saved[static_cast<std::size_t>(cutCellIndex)] : 0;
    toNextLvCoin = DataController::Ins()->GetNextLvPrice(cutHallIndex, CellCutLevel, cutCellIndex);
    // The tutorial's shop steps press these; they capture values, so they still work once the dialog is gone.
    if (const LobbySceneManager* lobby = LobbySceneManager::Ins().Get(); lobby && lobby->Tutorial_) {
        ::Tutorial& tutorial = *lobby->Tutorial_;
        tutorial.OnConfirmUpgrade.Add(
            [hall = cutHallIndex, slot = cutCellIndex, level = CellCutLevel, price = toNextLvCoin] { Upgrade(hall, slot, level, price); });
        tutorial.OnExitShopBtnClick.Add([] { OnCloseBtnClick(); });
    }
    if (engine::gui::Text* text = CutLvPriceText.Get()) text->SetContent(DecimalText(ValueAt(cutHallIndex, CellCutLevel, cutCellIndex)));
    if (engine::gui::Text* text = NextLvPriceText.Get())
        text->SetContent(DecimalText(ValueAt(cutHallIndex, CellCutLevel + 1, cutCellIndex)));
    // An exact match is enough, in line with Upgrade, which turns back only when the coins are
    // below the price.
    isEnoughCoin = player.CoinsNum() >= toNextLvCoin;
    if (engine::gui::Text* text = UpgradeNeedCoinNumText.Get()) {
        text->SetContent(DecimalText(toNextLvCoin));
        // Set in both cases, so that a red left by an earlier showing does not stay on an
        // affordable price.
        text->SetColor(isEnoughCoin ? priceColor_ : kShortColor);
    }
    ShowIconType(shopItem.cellType);
}

void ItemUnlockTipDialog::ShowIconType(int iconType) {
    // Clearing the three icons first removes the one from an earlier showing before the new one is
    // chosen.
    SceneObjectExtension::SetShown(valueImg, false);
    SceneObjectExtension::SetShown(timeImg, false);
    SceneObjectExtension::SetShown(NumImg, false);
    switch (iconType) {
        case 1: return SceneObjectExtension::SetShown(NumImg, true);
        case 2: return SceneObjectExtension::SetShown(timeImg, true);
        case 3: return SceneObjectExtension::SetShown(valueImg, true);
        default: throw std::out_of_range("iconType (" + DecimalText(iconType) + ")");
    }
}

void ItemUnlockTipDialog::OnUpgradeBtnClick() { Upgrade(cutHallIndex, cutCellIndex, CellCutLevel, toNextLvCoin); }

// Checks come before changes: too few coins, an item already at level 3 or a slot outside the
// saved list returns with nothing spent and the tip still open. The coins are read afresh, while
// level and price are the values found when the tip was shown.
void ItemUnlockTipDialog::Upgrade(int hall, int slot, int level, int price) {
    GlobalData& player = *GlobalData::Ins();
    if (player.CoinsNum() < price) return;
    const int next = level + 1;
    // Level 3 is the last: from 2 the next is 3 and passes, from 3 it would be 4 and stops.
    if (next > 3) return;
    // This is a copy of the list; the new level counts only once ChangeCutHallItemLevel hands it
    // back.
    std::vector<int> levels = player.GetCutHallItemLevelArr(hall);
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size()) return;
    levels[static_cast<std::size_t>(slot)] = next;
    player.ChangeCutHallItemLevel(hall, levels);
    player.CoinsNum(player.CoinsNum() - price);
    // Progress grows by the coins spent, not by one per purchase. Without a task module the
    // purchase still stands.
    if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->AddProgress(DailyTaskType::SpendLittleMoney, price);
    player.saveData->CutUpgradeItemIndex(slot);
    OnCloseBtnClick();
}

void ItemUnlockTipDialog::OnCloseBtnClick() {
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get()) stack->Back(true);
}
