/*
 * Keeps an on/off state and enables a mark graphic to match it. A click goes through SetIsOn,
 * which updates state and mark by way of SetIsOnWithoutNotify and then raises the event.
 */
#include "engine/gui/Toggle.h"

#include "engine/gui/Graphic.h"
#include "engine/layout/ObjectReferenceType.h"

namespace engine::gui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and mark are updated before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(on);
    valueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

Graphic* Toggle::Mark() const { return mark_.Get(); }

void Toggle::SetMark(Graphic* mark) {
    // The former mark keeps whatever enabled state it had.
    mark_ = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = mark_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("isOn", &Toggle::isOn_);
    v.Field("mark", &Toggle::mark_);
}

}  // namespace engine::gui
