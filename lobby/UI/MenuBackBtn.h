#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/EventHandlers.h"

namespace UI {

// Closes the top screen of the current scene's dialog stack when clicked. While enabled it also
// answers the back key (Escape here) by closing the lobby stack's top screen, whichever stack the
// button itself is on: each enabled one does, so a template carries at most one.
class MenuBackBtn : public engine::Behaviour, public engine::gui::PointerClickHandler {
public:
    bool destroy = true;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("destroy", &MenuBackBtn::destroy); }

    void OnPointerClick(engine::gui::PointerEventData& pointer) override;

protected:
    void OnUpdate() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::MenuBackBtn, "UI.MenuBackBtn")
