#pragma once

namespace engine {
class SceneObject;
}

namespace engine::gui {

// Moves an object under a new parent (null: a root of its scene) as the last child.
// keepWorldPlacement true keeps its world position, scale and rotation (rotation exactly for turns
// about z, as screens use; scale ignoring rotation); false keeps its local placement, and for a
// layout rectangle its anchored position and size delta, so it lands in the same place relative to
// its new parent's rectangle. Either way a layout rectangle's size follows the new parent and its
// listeners hear of a size change. Making an object its own descendant throws
// std::invalid_argument and changes nothing.
void Reparent(SceneObject& object, SceneObject* parent, bool keepWorldPlacement);

}  // namespace engine::gui
