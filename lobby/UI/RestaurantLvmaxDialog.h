#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"

namespace UI {

// A restaurant dialog that is only a template; nothing in the game opens it.
class RestaurantLvmaxDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Overlays the client's stack with the blocking dimmer and the dialog.
    static void Show();
};

}  // namespace UI

FK_TYPE_NAME(UI::RestaurantLvmaxDialog, "UI.RestaurantLvmaxDialog")
