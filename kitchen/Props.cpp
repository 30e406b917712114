/*
 * Spends the player's magic candies and desserts to refill customers' patience. A tap checks for
 * an active order and for stock, then starts an icon animation from the button towards the order
 * panels; the refill itself happens in the animation's callback, which also redraws the buttons
 * and counts the use. The candy is paid for at the tap, the dessert inside the callback.
 */
#include "kitchen/Props.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "framework/DecimalText.h"
#include "framework/assets/Config.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrderStateControl.h"
#include "lobby/UI/ShopDialog.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "ui/ButtonBinding.h"

void Props::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("unlockLevel", &Props::unlockLevel);
    v.Field("Candy", &Props::Candy);
    v.Field("Dessert", &Props::Dessert);
    v.Field("CandyImg", &Props::CandyImg);
    v.Field("DessertImg", &Props::DessertImg);
    v.Field("magicCandyNum", &Props::magicCandyNum);
    v.Field("magicDessertNum", &Props::magicDessertNum);
}

void Props::OnCreate() {
    VUI::BindButton(this, Candy, "Candy", &Props::OnMagicCandyClick);
    VUI::BindButton(this, Dessert, "Dessert", &Props::OnMagicDessertClick);
}

void Props::OnStart() { RefreshUI(); }

void Props::RefreshUI() {
    const GlobalData& player = *GlobalData::Ins();
    // Level ids compare as plain numbers: with the default 10501 and 11301, level 10800 shows the
    // candy and hides the dessert.
    Candy->SetActive(GlobalData::CurrentLevel >= unlockLevel.at(0));
    Dessert->SetActive(GlobalData::CurrentLevel >= unlockLevel.at(1));
    magicCandyNum->SetContent(DecimalText(player.MagicCandyNum()));
    magicDessertNum->SetContent(DecimalText(player.MagicDessertNum()));
}

bool Props::HasActiveOrder() { return HallSceneManager::Ins()->OrdersGenerator_->cutActiveOrderCount >= 1; }

// Each booster has its own achievement, while both advance the same daily task.
void Props::CountUse(AchievementType achievement) {
    ModAchievement::Ins()->AddProgress(achievement, 1);
    ModDailyTask::Ins()->AddProgress(DailyTaskType::AsDivineHelp, 1);
}

void Props::OnMagicCandyClick() {
    if (!HasActiveOrder()) return;
    GlobalData& player = *GlobalData::Ins();
    if (player.MagicCandyNum() < 1) {
        UI::ShopDialog::Show();
    } else if (player.isOpenPatience) {
        // Of equal patience values the earlier panel keeps its place.
        std::map<float, OrderStateControl*> byPatience;
        // The map sorts by patience in ascending order, so begin() is the customer with the least
        // left: of 12, 5 and 8 the panel with 5 becomes the target.
        for (const auto& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls)
            if (panel && panel->IsRunningPatience) byPatience.emplace(panel->patienceValue, panel.Get());
        // Nobody is waiting with running patience, so the tap ends before a candy is taken.
        if (byPatience.empty()) return;
        // Paid before the animation starts, so a second tap during it already sees the reduced
        // stock.
        player.MagicCandyNum(player.MagicCandyNum() - 1);
        // Handles instead of raw pointers, because the panel or this object may be gone when the
        // callback runs; it checks each one separately and still counts the use.
        const engine::Handle<OrderStateControl> target(byPatience.begin()->second);
        const engine::Handle<Props> self(this);
        HallSceneManager::Ins()->finishAnimCtrl->DoPropsAnim(
            0, CandyImg->GetTransform().Position(), target->Owner().GetTransform().Position(), [self, target] {
                // Patience is set to the configured full value, not added to what is left.
                if (OrderStateControl* panel = target.Get()) panel->patienceValue = UI::Config::Ins()->CustomerPatience;
                if (Props* props = self.Get()) props->RefreshUI();
                CountUse(AchievementType::UseMagicCandy);
            });
    }
    // Shows the reduced stock at once, without waiting for the callback.
    RefreshUI();
}

void Props::OnMagicDessertClick() {
    GlobalData& player = *GlobalData::Ins();
    // Patience is checked before the stock here, so with patience switched off an empty stock does
    // not open the shop.
    if (!HasActiveOrder() || !player.isOpenPatience) return;
    if (player.MagicDessertNum() < 1) return UI::ShopDialog::Show();
    std::vector<engine::Vec3> targets;
    // Only panels with running patience get an icon, while the callback goes through the panels
    // again and fills every one present.
    for (const auto& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls)
        if (panel && panel->IsRunningPatience) targets.push_back(panel->Owner().GetTransform().Position());
    // Charged and filled as the icons set off, even when no patience runs.
    HallSceneManager::Ins()->finishAnimCtrl->DoDessertAnim(
        1, static_cast<int>(targets.size()), DessertImg->GetTransform().Position(), targets,
        [self = engine::Handle<Props>(this)] {
            for (const auto& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls)
                if (panel) panel->patienceValue = UI::Config::Ins()->CustomerPatience;
            GlobalData& player = *GlobalData::Ins();
            player.MagicDessertNum(player.MagicDessertNum() - 1);
            if (Props* props = self.Get()) props->RefreshUI();
            CountUse(AchievementType::UseMagicCake);
        });
}
