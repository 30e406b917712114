/*
 * Lists the boosters from ModShop in a scroller and stops time while open in the scene named
 * "Restaurant". The list is rebuilt from the shop's themes on start, once more after a short
 * delay, and on each resume. Closing sets time running and refreshes the booster counts.
 */
#include "lobby/UI/ShopDialog.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/KTool/Timer.h"
#include "kitchen/PropsHub.h"
#include "progress/GlobalData.h"
#include "progress/ModShop.h"
#include "ui/ButtonBinding.h"

namespace UI {

void ShopDialog::Show() {
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get())
        stack->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/ShopDialog"}, {});
}

void ShopDialog::OnCreate() { VUI::BindButton(this, BackBtn, "BackBtn", &ShopDialog::OnBackBtnClick); }

void ShopDialog::OnUIShow(const VUI::UIArgs&) {
    // The order matters: ShopPropItemCell uses a theme's ShopId as the index into this list, so id
    // 2 takes its title from "Instant_Cooking".
    ModShop::Ins()->PropName = {"Super_Kitchenware", "double_income", "Instant_Cooking", "magic_cake",
                                "magic_candy",       "extra_opportunities", "more_time", "more_guests"};
}

void ShopDialog::OnStart() {
    Fill();
    // The callback captures a handle instead of this, so it does nothing when the dialog is gone
    // before the delay ends.
    KTool::Timer::WaitToDo(engine::Handle<engine::Component>(this), kRefillDelay, [self = engine::Handle<ShopDialog>(this)] {
        if (ShopDialog* dialog = self.Get()) dialog->Fill();
    });
    if (engine::SceneManager::ActiveScene().Name() == "Restaurant") engine::Time::SetTimeScale(0);
}

void ShopDialog::OnUIResume(bool) { Fill(); }

void ShopDialog::OnUIClose() {
    engine::Time::SetTimeScale(1);
    if (PropsHub* boosters = PropsHub::Ins().Get()) boosters->UpdateNum();
}

void ShopDialog::OnBackBtnClick() {
    if (VUI::UIMod<>* stack = GlobalData::GetCutUiMod().Get()) stack->Back(true);
}

void ShopDialog::Fill() {
    SimpleScroller* list = PropScroller.Get();
    const ModShop* shop = ModShop::Ins().Get();
    if (!list || !shop) return;
    auto themes = std::make_shared<SimpleScroller::List>();
    for (const ShopPropTheme& theme : shop->ShopPropThemes) themes->emplace_back(theme);
    list->SetDatas(std::move(themes));
}

}  // namespace UI
