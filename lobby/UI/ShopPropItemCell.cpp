/*
 * Fills one row of the booster shop from a ShopPropTheme and passes a tap on to ModShop.
 * UpdateCell stores the id, quantity and price it displays, and OnGetClick buys with those stored
 * values, so the purchase uses what the row last showed.
 */
#include "lobby/UI/ShopPropItemCell.h"

#include "data/localization/LocalizedUtil.h"
#include "data/resources/UResources.h"
#include "engine/render/SpriteAsset.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"
#include "progress/ModShop.h"

namespace UI {

void ShopPropItemCell::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("TitleText", &ShopPropItemCell::TitleText);
    v.Field("PropIcon", &ShopPropItemCell::PropIcon);
    v.Field("PriceText", &ShopPropItemCell::PriceText);
    v.Field("OwnProp", &ShopPropItemCell::OwnProp);
    v.Field("LockImg", &ShopPropItemCell::LockImg);
    v.Field("buttonSelf", &ShopPropItemCell::buttonSelf);
}

void ShopPropItemCell::OnCreate() {
    if (engine::gui::Button* button = buttonSelf.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &ShopPropItemCell::OnGetClick));
}

void ShopPropItemCell::UpdateCell(SimpleViewHolder&, const std::any& data) {
    const auto* theme = std::any_cast<ShopPropTheme>(&data);
    // Rejects before anything is written, so the row never mixes two entries. Id 199 still passes,
    // 200 does not.
    if (!theme || theme->ShopId >= kFirstNonBoosterId) return;
    propTheme = *theme;
    ownNum = theme->OwnNum;
    price = theme->Price;
    if (engine::gui::Image* icon = PropIcon.Get()) {
        const auto picture = ZOdirid::Update::UResources::Load<engine::render::SpriteAsset>(theme->PropIcon);
        // A picture that fails to load clears the icon, so a reused row doesn't keep the one
        // before.
        icon->SetSprite(picture ? picture->GetSprite() : nullptr);
        icon->SetNativeSize();
    }
    if (engine::gui::Text* text = PriceText.Get()) text->SetContent(DecimalText(price));
    if (engine::gui::Text* text = OwnProp.Get()) text->SetContent("x" + DecimalText(ownNum));
    const auto& names = ModShop::Ins()->PropName;
    // ShopId indexes the names that ShopDialog::OnUIShow sets. With its eight names, ids 0 to 7
    // get a title; for others the title text stays as it was.
    if (engine::gui::Text* text = TitleText.Get(); text && theme->ShopId >= 0 && theme->ShopId < static_cast<int>(names.size()))
        text->SetContent(LocalizedUtil::T(names[static_cast<std::size_t>(theme->ShopId)]));
    // The required level itself unlocks: with UnlockLevelIndex 5, a highest index of 4 is locked
    // and 5 is open.
    const bool locked = GlobalData::Ins()->MaxUnlockLevelIndex() < theme->UnlockLevelIndex;
    if (engine::SceneObject* lock = LockImg.Get()) lock->SetActive(locked);
    if (engine::gui::Button* button = buttonSelf.Get()) button->SetInteractable(!locked);
}

void ShopPropItemCell::OnGetClick() { ModShop::Ins()->GetPropById(propTheme.ShopId, ownNum, price); }

}  // namespace UI
