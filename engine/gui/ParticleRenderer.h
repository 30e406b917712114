#pragma once

#include "engine/gui/Renderer.h"

namespace engine::gui {

// Draws the particles of the ParticleSystem on its object through each camera: a square of the
// system's start size per particle, in its colour over life times the material's "_Color", with the
// material's "_MainTex" when it has one.
class ParticleRenderer : public Renderer {};

}  // namespace engine::gui
