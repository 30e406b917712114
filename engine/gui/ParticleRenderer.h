#pragma once

#include "engine/gui/Renderer.h"

namespace engine::gui {

// Draws the particles of the ParticleSystem on its object.
class ParticleRenderer : public Renderer {};

}  // namespace engine::gui
