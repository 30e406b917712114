#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::gui {

// Placed beside a Canvas: while enabled, the graphics whose nearest canvas is that one take
// pointer hits. A canvas without one is seen but never hit.
class PointerHitTarget final : public Behaviour {
public:
    // The enabled hit targets in the order they were enabled.
    static std::vector<PointerHitTarget*> AllEnabled();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine::gui
