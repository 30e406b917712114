/*
 * Shows one of two objects and hides the other to match a toggle. The toggle's change event leads
 * to Refresh, which ignores the event's argument and reads the state from the toggle itself.
 */
#include "lobby/UI/SettingToggle.h"

#include "engine/core/SceneObject.h"

namespace UI {

void SettingToggle::OnCreate() {
    _toggle = GetComponent<engine::gui::Toggle>();
    if (engine::gui::Toggle* toggle = _toggle.Get())
        toggle->ValueChanged().Add(engine::Delegate<void(bool)>(this, &SettingToggle::OnValueChange));
}

void SettingToggle::OnValueChange(bool) { Refresh(); }

void SettingToggle::Refresh() {
    engine::gui::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    if (engine::SceneObject* node = onNode.Get()) node->SetActive(toggle->IsOn());
    if (engine::SceneObject* node = offNode.Get()) node->SetActive(!toggle->IsOn());
}

}  // namespace UI
