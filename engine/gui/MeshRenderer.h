#pragma once

#include "engine/gui/Renderer.h"

namespace engine::gui {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {};

}  // namespace engine::gui
