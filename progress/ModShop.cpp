/*
 * Turns the authored JSON array into shop entries at start, and sells boosters by moving amounts
 * in the player state: the price leaves the diamonds first, then the booster count grows. The
 * caller passes the amount and the price, which are not looked up in the entries read here. The
 * player gets a localized tip either way.
 */
#include "progress/ModShop.h"

#include "data/json/JArray.h"
#include "data/json/JToken.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/DecimalText.h"
#include "kitchen/HallSceneManager.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"

namespace {

UI::ShopPropTheme ReadTheme(const ZOdirid::Data::Json::JToken& entry) {
    return {entry["ShopId"]->OptInt(0), entry["PropIcon"]->OptString(""), entry["Price"]->OptInt(0),
            entry["OwnNum"]->OptInt(0), entry["UnlockLevelIndex"]->OptInt(0)};
}

// Adds num to the player's count of the booster.
void AddBoosters(GlobalData& player, int productId, int num) {
    // The one-argument calls set a new total, so each case reads the present count and adds to it.
    switch (productId) {
        case 0: return player.SuperCookerNum(player.SuperCookerNum() + num);
        case 1: return player.IncomeDoubleNum(player.IncomeDoubleNum() + num);
        case 2: return player.QuickCookNum(player.QuickCookNum() + num);
        case 3: return player.MagicDessertNum(player.MagicDessertNum() + num);
        case 4: return player.MagicCandyNum(player.MagicCandyNum() + num);
        case 5: return player.ExtraChoiceNum(player.ExtraChoiceNum() + num);
        case 6: return player.ExtraTimeNum(player.ExtraTimeNum() + num);
        case 7: return player.ExtraThreeCustomerNum(player.ExtraThreeCustomerNum() + num);
        default: engine::Log::Error("There is no booster " + DecimalText(productId) + " in the shop");
    }
}

}  // namespace

void ModShop::OnStart() {
    // Cleared first so that a repeated start would not append the entries twice; without an asset
    // the list stays empty.
    ShopPropThemes.clear();
    if (!ShopPropThemesAsset) return;
    const ZOdirid::Data::Json::JArrayPtr entries = ZOdirid::Data::Json::JToken::Parse(ShopPropThemesAsset->Text())->AsArray();
    for (int index = 0; index < entries->Count(); ++index) ShopPropThemes.push_back(ReadTheme(*(*entries)[index]));
}

void ModShop::GetPropById(int productId, int num, int price) {
    GlobalData& player = *GlobalData::Ins();
    // A balance equal to the price is enough: 50 diamonds at price 50 leave 0.
    if (player.DiamondNum() < price) {
        UI::CommonTip::Show(LocalizedUtil::T("No_enough_diamond"));
        return;
    }
    player.DiamondNum(player.DiamondNum() - price);
    AddBoosters(player, productId, num);
    // Only products 3 and 4 bought in the Restaurant scene redraw the level's props, and only if a
    // level object exists.
    const bool candyOrDessert = productId == 3 || productId == 4;
    if (candyOrDessert && engine::SceneManager::ActiveScene().Name() == "Restaurant")
        if (HallSceneManager* level = HallSceneManager::Ins().Get()) level->Props_->RefreshUI();
    UI::CommonTip::Show(LocalizedUtil::T("Successful_purchase_of_props"));
}
