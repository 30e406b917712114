/*
 * Guards the quad effects: callers leave the mesh untouched on false, though stream may already
 * have been overwritten when the vertex count is wrong.
 */
#include "ui/mesh/SimpleQuadStream.h"

#include "engine/core/Log.h"
#include "engine/gui/MeshBuilder.h"
#include "engine/gui/MeshModifier.h"

bool SimpleQuadStream(const engine::gui::MeshModifier& effect, const engine::gui::MeshBuilder& mesh,
                      std::vector<engine::gui::UiVertex>& stream) {
    if (!effect.IsActiveAndEnabled()) return false;
    stream = mesh.TriangleStream();
    if (stream.size() == 6) return true;
    engine::Log::Error("这个组件只能用在simple的image上");
    return false;
}
