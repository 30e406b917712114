#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"

namespace Game {

// Drives the QuadMask of its object every frame: a square hole following the pointer, or a hole
// of worldSize screen pixels over a fixed world position.
class QuadMaskTest : public engine::Behaviour {
public:
    bool followMouse = true;
    float radius = 50;  // the square's side, in screen pixels
    engine::Vec3 worldPos;
    engine::Vec2 worldSize{100, 100};

protected:
    void OnUpdate() override;
};

}  // namespace Game
