/*
 * Keeps the hover and press flags up to date from pointer events, and leaves selection to the
 * current event system, which holds the selected object. Hover follows the pointer even on a
 * widget that is not interactable, while a press there is ignored and selects nothing.
 */
#include "engine/gui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Graphic.h"
#include "engine/layout/ObjectReferenceType.h"

namespace engine::gui {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowInteraction(Owner()); }

Graphic* Selectable::TargetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

bool Selectable::IsSelected() const {
    // With no current event system, nothing counts as selected.
    EventSystem* events = EventSystem::Current();
    return events && events->Selected() == &Owner();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&Owner());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}

// Clears without asking IsInteractable, so a widget locked while held down does not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::OnDisabled() {
    hovered_ = false;
    pressed_ = false;
}

void Selectable::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("interactable", &Selectable::interactable_);
    v.Field("targetGraphic", &Selectable::targetGraphic_);
}

}  // namespace engine::gui
