#include "ui/TweenScale.h"

TweenScale* TweenScale::Begin(engine::SceneObject& object, float duration, engine::Vec3 scale) {
    TweenScale* tween = UITweener::Begin<TweenScale>(object, duration);
    tween->from = tween->value();
    tween->to = scale;
    tween->FinishBeginAtOnce();
    return tween;
}
