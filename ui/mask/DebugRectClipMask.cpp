/*
 * Copies a clip mask's canvas rectangle into MaskRect each frame, looking the mask up while unset;
 * without one, MaskRect keeps its last value.
 */
#include "ui/mask/DebugRectClipMask.h"

#include "engine/gui/RectClipMask.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/ValueFields.h"

void DebugRectClipMask::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("Mask", &DebugRectClipMask::Mask); }

void DebugRectClipMask::OnUpdate() {
    if (!Mask) Mask = GetComponent<engine::gui::RectClipMask>();
    if (const engine::gui::RectClipMask* mask = Mask.Get()) MaskRect = mask->CanvasRect();
}
