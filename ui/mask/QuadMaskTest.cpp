/*
 * Feeds its object's QuadMask a new hole each frame; with radius 50 and the pointer at (200, 100),
 * the square starts at (175, 75).
 */
#include "ui/mask/QuadMaskTest.h"

#include "engine/core/Input.h"
#include "ui/mask/QuadMask.h"

namespace Game {

void QuadMaskTest::OnUpdate() {
    auto* mask = GetComponent<ZOdirid::QuadMask>();
    if (!mask) return;
    if (followMouse) {
        const engine::Vec2 p = engine::Input::PointerPosition();
        mask->Set({p.x - radius * 0.5f, p.y - radius * 0.5f, radius, radius});
    } else {
        mask->SetByWorld(worldPos, worldSize);
    }
}

}  // namespace Game
