#pragma once

namespace engine {
class SceneObject;
}

namespace engine::gui {

// Marks hierarchies whose renderers never move, so that drawing can merge them into one batch.
// The software renderer draws every renderer on its own today; the marks are kept for it.
class StaticBatching {
public:
    // Marks the hierarchy under root (root included) as combined for static batched drawing.
    static void Combine(SceneObject& root);
    // Whether the object lies in a combined hierarchy.
    static bool IsCombined(const SceneObject& object);
};

}  // namespace engine::gui
