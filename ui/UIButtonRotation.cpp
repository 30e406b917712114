/*
 * Supplies the rotation variant of the button feedback, tweening Euler angles that are first
 * brought close to the rest angles.
 */
#include "ui/UIButtonRotation.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "ui/TweenRotation.h"

namespace {

// std::remainder yields a difference within -180 to 180, so 350 against a reference of 0 becomes
// -10, and 10 against 350 becomes 370.
float NearestTurn(float angle, float reference) { return reference + std::remainder(angle - reference, 360.0f); }

}  // namespace

engine::Vec3 UIButtonRotation::TurnedFromRest(engine::Vec3 degrees) const {
    engine::Vec3 e = (engine::Quaternion::FromEuler(mRot) * engine::Quaternion::FromEuler(degrees)).ToEuler();
    return {NearestTurn(e.x, mRot.x), NearestTurn(e.y, mRot.y), NearestTurn(e.z, mRot.z)};
}

void UIButtonRotation::Rotation(engine::Vec3 to) {
    if (!tweenTarget) return;
    TweenRotation::Begin(*tweenTarget, duration, to, false)->easeType = EaseType::linear;
}

void UIButtonRotation::SnapToRest(engine::SceneObject& target) {
    if (TweenRotation* tween = target.GetComponent<TweenRotation>()) {
        tween->SetValue(mRot);
        tween->SetEnabled(false);
    }
}
