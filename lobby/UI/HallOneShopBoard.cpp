/*
 * Fills the upgrade shop of one restaurant from the player's saved levels and the price tables.
 * Opening it stores the restaurant and its item count, which BuildList then relies on; coming back
 * to it only rereads the purse and rebuilds the grid from those stored values. GlobalData and
 * DataController are used without a null check, so both must exist before the board is shown.
 */
#include "lobby/UI/HallOneShopBoard.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "client/ModAd.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/ShopDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

namespace UI {

void HallOneShopBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("CoinsText", &HallOneShopBoard::CoinsText);
    v.Field("DiamondText", &HallOneShopBoard::DiamondText);
    v.Field("shopScrollView", &HallOneShopBoard::shopScrollView);
    v.Field("BackBtnTran", &HallOneShopBoard::BackBtnTran);
    v.Field("AddDiamondBtn", &HallOneShopBoard::AddDiamondBtn);
}

void HallOneShopBoard::Show(int hallIndex) {
    // The single argument reaches OnUIShowArgs through the registration in the header, so its type
    // and count must match that method.
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get())
        stack->Cover(std::vector<std::string>{"UI/HallShopBoard"}, false, {hallIndex});
    else engine::Log::Error("HallOneShopBoard: the scene has no screen stack");
}

void HallOneShopBoard::OnCreate() {
    // The static handle outlives a board, so a reset is registered for it as well as the one in
    // OnDestroyed.
    engine::StaticReset::Register([] { _ins.Reset(); });
    if (engine::gui::Button* back = BackBtnTran ? BackBtnTran->GetComponent<engine::gui::Button>() : nullptr)
        back->Clicked().Add(engine::Delegate<void()>(this, &HallOneShopBoard::OnCloseBtnClick));
    else engine::Log::Error("HallOneShopBoard: BackBtnTran has no button");
    if (engine::gui::Button* add = AddDiamondBtn.Get())
        add->Clicked().Add(engine::Delegate<void()>(this, &HallOneShopBoard::OnAddDiamondClick));
}

void HallOneShopBoard::OnDestroyed() {
    // Clears the handle only if it still points here, so a board shown later keeps its place.
    if (_ins.Get() == this) _ins.Reset();
}

void HallOneShopBoard::OnUIShowArgs(int hallIndex) {
    _ins = this;
    GlobalData& player = *GlobalData::Ins();
    // Put back to -1 on opening only; a resume leaves the index as it is.
    player.saveData->CutUpgradeItemIndex(-1);
    cutHallIndex = hallIndex;
    ShowPurse();
    // Must come before BuildList, whose loop stops at this count.
    cutShopItemNum = static_cast<int>(player.GetCutHallItemLevelArr(cutHallIndex).size());
    BuildList();
}

void HallOneShopBoard::OnUIResume(bool) {
    ShowPurse();
    BuildList();
}

void HallOneShopBoard::ShowPurse() {
    const GlobalData& player = *GlobalData::Ins();
    if (engine::gui::Text* coins = CoinsText.Get()) coins->SetContent(DecimalText(player.CoinsNum()));
    if (engine::gui::Text* diamonds = DiamondText.Get()) diamonds->SetContent(DecimalText(player.DiamondNum()));
}

void HallOneShopBoard::BuildList() {
    const GlobalData& player = *GlobalData::Ins();
    const DataController& tables = *DataController::Ins();
    if (player.CutShopExistNoFullLevel(cutHallIndex)) {
        const int* last = GlobalData::ResEndLvIndex.Find(cutHallIndex);
        // The restaurant's own last level caps the player's furthest one: 12 unlocked with a last
        // level of 10 gives 10. Without an entry the furthest level is used as it is.
        const int furthest = last ? std::min(player.MaxUnlockLevelIndex(), *last) : player.MaxUnlockLevelIndex();
        CutItemLvAndUnlockArr = player.CheckUnlockArr(cutHallIndex, furthest);
    } else {
        CutItemLvAndUnlockArr = player.GetCutHallItemLevelArr(cutHallIndex);
    }
    const std::vector<int>& kinds = tables.GetCutItemLvSellPrice(cutHallIndex, 4);
    cutShopList.clear();
    auto list = std::make_shared<SimpleScroller::List>();
    // Bounded by both the count and the array, as the levels may come from either of two calls and
    // their lengths need not agree.
    for (int i = 0; i < cutShopItemNum && static_cast<std::size_t>(i) < CutItemLvAndUnlockArr.size(); ++i) {
        ShopItemCell cell;
        cell.cutLevel = CutItemLvAndUnlockArr[static_cast<std::size_t>(i)];
        cell.spriteName = tables.CutLevelSpriteName(cutHallIndex, cell.cutLevel, i);
        cell.itemPrice = tables.GetNextLvPrice(cutHallIndex, cell.cutLevel, i);
        // Level 0 marks an item not yet on sale, so anything above it counts as unlocked.
        cell.isUnlock = cell.cutLevel > 0;
        cell.cellIndex = i;
        // A kinds list shorter than the items gives the rest kind 0.
        cell.cellType = static_cast<std::size_t>(i) < kinds.size() ? kinds[static_cast<std::size_t>(i)] : 0;
        cell.cutHallIndex = cutHallIndex;
        cutShopList.push_back(cell);
        list->emplace_back(cell);
    }
    if (SimpleScroller* grid = shopScrollView.Get()) grid->SetDatas(list);
}

void HallOneShopBoard::OnCloseBtnClick() {
    // In the lobby the board is one screen on its stack and is popped; from another scene the
    // lobby has to be loaded.
    if (engine::SceneManager::ActiveScene().Name() == "Lobby") {
        if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
    } else {
        engine::SceneManager::LoadScene("Lobby");
    }
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowInterWithPro("shop_back_hall", 0.3f);
}

void HallOneShopBoard::OnAddDiamondClick() { ShopDialog::Show(); }

}  // namespace UI
