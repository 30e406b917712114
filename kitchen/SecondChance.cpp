/*
 * Holds the steps shared by dialogs that offer a booster: showing its stock while time stands
 * still, and taking its price.
 */
#include "kitchen/SecondChance.h"

#include "engine/core/Time.h"
#include "framework/DecimalText.h"
#include "framework/assets/Config.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"

void SecondChance::ShowStock(engine::gui::Text& text, const std::string& prefix, int stock,
                             engine::SceneObject& propLackBtn) {
    text.SetContent(prefix + DecimalText(stock));
    propLackBtn.SetActive(stock < 1);
    engine::Time::SetTimeScale(0);
}

bool SecondChance::PayPropPrice() {
    GlobalData& player = *GlobalData::Ins();
    const int price = UI::Config::Ins()->PropPrice;
    // A balance equal to the price is enough: 20 diamonds at a price of 20 leave 0.
    if (player.DiamondNum() < price) {
        // Shown as it stands: the text has no localization key.
        UI::CommonTip::Show("钻石不足");
        return false;
    }
    player.DiamondNum(player.DiamondNum() - price);
    return true;
}
