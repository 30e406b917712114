#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Toggle.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// Shows one of two objects by the state of the toggle on its object, following every change.
class SettingToggle : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> onNode;
    engine::Handle<engine::SceneObject> offNode;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("onNode", &SettingToggle::onNode);
        v.Field("offNode", &SettingToggle::offNode);
    }

    void Refresh();
    void OnValueChange(bool on);

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::gui::Toggle> _toggle;
};

}  // namespace UI

FK_TYPE_NAME(UI::SettingToggle, "UI.SettingToggle")
