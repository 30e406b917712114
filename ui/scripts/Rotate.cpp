/*
 * Turns the object on each update by eulerAngle times the frame's duration, taken from the clock
 * that timeScale selects.
 */
#include "ui/scripts/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::OnUpdate() {
    const float seconds = timeScale ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime();
    GetTransform().Rotate(eulerAngle * seconds);
}
