/*
 * Mirrors a toggle's state onto two scene objects, updating both whenever the toggle reports a
 * change.
 */
#include "framework/KTool/KToggleSet.h"

namespace KTool {

void KToggleSet::OnCreate() {
    _toggle = GetComponent<engine::gui::Toggle>();
    _toggle->ValueChanged().Add({this, &KToggleSet::OnValueChange});
}

void KToggleSet::OnValueChange(bool value) {
    (void)value;
    // Refresh reads the toggle itself, so it also works when called from outside the event.
    Refresh();
}

void KToggleSet::Refresh() {
    bool on = _toggle->IsOn();
    if (engine::SceneObject* node = onNode.Get()) node->SetActive(on);
    if (engine::SceneObject* node = offNode.Get()) node->SetActive(!on);
}

}  // namespace KTool
