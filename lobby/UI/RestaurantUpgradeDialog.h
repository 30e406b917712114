#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// A restaurant dialog that is only a template; nothing in the game opens it.
class RestaurantUpgradeDialog : public VUI::UIBehaviour {
public:
    int id = 0;
    int TablewareLv = 0;
    int TablewareToLv = 0;
    int AllNeedCoins = 0;
    int PartCoins = 0;
    int NeedDiamond = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Overlays the client's stack with the blocking dimmer and the dialog of that id.
    static void Show(int id);
    void OnUIShowArgs(int shownId) { id = shownId; }
};

inline const bool kRestaurantUpgradeDialogShowArgs = VUI::UIShowArgs::Register(&RestaurantUpgradeDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::RestaurantUpgradeDialog, "UI.RestaurantUpgradeDialog")
