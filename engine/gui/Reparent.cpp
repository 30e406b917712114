/*
 * Changes an object's parent, letting its layout rectangle, if it has one, wrap the move.
 */
#include "engine/gui/Reparent.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/WorldPlacement.h"

namespace engine::gui {

void Reparent(SceneObject& object, SceneObject* parent, bool keepWorldPlacement) {
    auto move = [&] {
        if (keepWorldPlacement) {
            // Read before SetParent, because the new parent changes what the same local values
            // mean in the world.
            WorldPlacement placement = WorldPlacement::Of(object);
            object.SetParent(parent);
            placement.ApplyTo(object);
        } else {
            object.SetParent(parent);
        }
    };
    if (LayoutRect* rect = object.GetComponent<LayoutRect>()) {
        rect->Relocate(!keepWorldPlacement, move);
    } else {
        move();
    }
}

}  // namespace engine::gui
