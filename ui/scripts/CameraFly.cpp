/*
 * Shifts the object each frame by the two movement axes times the chosen speed and the frame's
 * duration, which keeps the pace independent of the frame rate.
 */
#include "ui/scripts/CameraFly.h"

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraFly::OnUpdate() {
    const float s = engine::Input::KeyHeld(engine::KeyCode::LeftShift) ? boostSpeed : speed;
    const float step = s * engine::Time::DeltaTime();
    GetTransform().Translate({step * engine::Input::Axis("Horizontal"), 0, step * engine::Input::Axis("Vertical")});
}
