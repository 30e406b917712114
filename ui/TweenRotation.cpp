/*
 * Interpolates three Euler angles separately and writes them as local angles; in world space the
 * parent's world angles are subtracted first, angle by angle.
 */
#include "ui/TweenRotation.h"

#include <algorithm>

#include "engine/gui/WorldPlacement.h"

namespace {

// Zero without a parent, where local and world angles are the same.
engine::Vec3 ParentWorldAngles(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.Parent();
    return parent ? engine::gui::WorldPlacement::Of(*parent).eulerAngles : engine::Vec3{};
}

}  // namespace

engine::Vec3 TweenRotation::value() {
    if (worldSpace) return engine::gui::WorldPlacement::Of(Owner()).eulerAngles;
    return GetTransform().LocalEulerAngles();
}

void TweenRotation::SetValue(engine::Vec3 eulerAngles) {
    if (worldSpace) eulerAngles = eulerAngles - ParentWorldAngles(Owner());
    GetTransform().SetLocalEulerAngles(eulerAngles);
}

void TweenRotation::OnUpdate(float factor, bool) {
    float f = std::clamp(factor, 0.0f, 1.0f);
    // Angles are not wrapped: from 350 to 10 the halfway value is 180, so the object turns back
    // instead of crossing 360.
    SetValue(from + (to - from) * f);
}

TweenRotation* TweenRotation::Begin(engine::SceneObject& object, float duration, engine::Vec3 rot, bool isWorldSpace) {
    return BeginTo<TweenRotation>(object, duration, rot,
                                  [isWorldSpace](TweenRotation& tween) { tween.worldSpace = isWorldSpace; });
}
