/*
 * Pulses its object's scale endlessly, with the parity of pointIndex deciding the starting size.
 */
#include "lobby/BreathPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

void BreathPoint::OnStart() {
    const bool odd = pointIndex % 2 != 0;
    // Odd points shrink from 1 to 0; even ones grow from 0.1 to 1.
    Owner().GetTransform().SetLocalScale(engine::Vec3{1, 1, 1} * (odd ? 1.0f : 0.1f));
    engine::Tweens::Scale(Owner(), odd ? 0.0f : 1.0f, kSeconds).SetLoops(engine::kEndlessLoops, engine::LoopMode::PingPong);
}
