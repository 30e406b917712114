/*
 * Looks the overlay up anew on each update, so it idles while none exists.
 */
#include "ui/DarkHoleTest.h"

#include "engine/core/Input.h"
#include "ui/DarkHole.h"

namespace Game {

void DarkHoleTest::OnUpdate() {
    DarkHole* overlay = DarkHole::ins().Get();
    if (!overlay) return;
    engine::Vec2 p = engine::Input::PointerPosition();
    // Pointer (400, 300) with radius 50 gives corner (375, 275).
    overlay->Set({p.x - radius * 0.5f, p.y - radius * 0.5f, radius, radius});
}

}  // namespace Game
