#pragma once

#include <vector>

#include "engine/gui/UiVertex.h"

namespace engine::gui {
class MeshBuilder;
class MeshModifier;
}  // namespace engine::gui

// Reads a simple image's quad for a mesh effect: fills stream with the mesh's triangle stream and
// tells whether the effect applies. It does not while the effect is inactive or disabled, nor on a
// stream other than one quad's six vertices (then it logs the error).
bool SimpleQuadStream(const engine::gui::MeshModifier& effect, const engine::gui::MeshBuilder& mesh,
                      std::vector<engine::gui::UiVertex>& stream);
