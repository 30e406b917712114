/*
 * Marks the vertices of the object's graphic dirty when the modifier is switched on or off.
 */
#include "engine/gui/MeshModifier.h"

#include "engine/gui/Graphic.h"

namespace engine::gui {

void MeshModifier::OnEnabled() { MarkGraphicDirty(); }

void MeshModifier::OnDisabled() { MarkGraphicDirty(); }

void MeshModifier::MarkGraphicDirty() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine::gui
