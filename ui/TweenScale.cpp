/*
 * Starts a scale tween on an object through the shared BeginTo helper.
 */
#include "ui/TweenScale.h"

TweenScale* TweenScale::Begin(engine::SceneObject& object, float duration, engine::Vec3 scale) {
    return BeginTo<TweenScale>(object, duration, scale);
}
