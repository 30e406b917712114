/*
 * Shifts the object on each update by speed times the frame's duration: 10 units per second over
 * 0.02 s gives 0.2.
 */
#include "ui/scripts/Move.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Move::OnUpdate() { GetTransform().Translate(speed * engine::Time::DeltaTime()); }
