#pragma once

#include <vector>

#include "engine/layout/ComponentType.h"

namespace engine::layout {

// The engine's own component types that layout files can name: the UI widgets, canvases, cameras and
// the state-only stand-ins.
std::vector<ComponentType> EngineComponentTypes();

}  // namespace engine::layout
