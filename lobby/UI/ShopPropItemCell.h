#pragma once

#include <any>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/ReferenceFields.h"
#include "progress/ShopPropTheme.h"
#include "ui/ISimpleCellView.h"

namespace UI {

// A row of the booster shop: the booster's picture, name, price and quantity, locked until the
// player reaches its level, and the buy button.
class ShopPropItemCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Handle<engine::gui::Text> TitleText;
    engine::Handle<engine::gui::Image> PropIcon;
    engine::Handle<engine::gui::Text> PriceText;
    engine::Handle<engine::gui::Text> OwnProp;
    engine::Handle<engine::SceneObject> LockImg;
    engine::Handle<engine::gui::Button> buttonSelf;
    ShopPropTheme propTheme;
    int ownNum = 0;
    int price = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Ids from here on are no booster: such an entry leaves the cell as it is.
    static constexpr int kFirstNonBoosterId = 200;

    // data holds a ShopPropTheme; anything else leaves the cell as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnGetClick();

protected:
    void OnCreate() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::ShopPropItemCell, "UI.ShopPropItemCell")
