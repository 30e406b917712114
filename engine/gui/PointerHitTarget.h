#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"

namespace engine::gui {

// Placed beside a Canvas: while enabled, the graphics whose nearest canvas is that one take
// pointer hits. A canvas without one is seen but never hit.
class PointerHitTarget final : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The enabled hit targets in the order they were enabled.
    static std::vector<PointerHitTarget*> AllEnabled();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine::gui
