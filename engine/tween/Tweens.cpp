/*
 * Builds tweens around getter and setter pairs and hands each to the current runner, which owns
 * it; the handle returned carries only the id. Factories for engine objects reach the object
 * through a Handle and also pass it as the target, so its destruction ends the tween. The kill
 * functions first take a list of the running top-level tweens and then work through it, so
 * callbacks can start or kill tweens without disturbing the walk.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// T is deduced when the arguments already are std::function objects; callers that pass bare
// lambdas have to name it, as in Make<Vec3>, because a lambda's type does not match
// std::function<T()> in deduction.
template <class T>
TweenId Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, Object* target) {
    return TweenRunner::Current().Add(
        std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration, target));
}

// Every accessor reaches the object through a handle, so none outlives it unchecked.
std::function<Vec3()> WorldPosition(SceneObject& object) {
    return [o = Handle<SceneObject>(&object)] { return o->GetTransform().Position(); };
}
std::function<void(Vec3)> SetWorldPosition(SceneObject& object) {
    return [o = Handle<SceneObject>(&object)](Vec3 p) { o->GetTransform().SetPosition(p); };
}

// Kills the given tweens, completing each first when asked; callbacks may kill some of them meanwhile.
int KillEach(const std::vector<TweenBase*>& tweens, bool complete) {
    TweenRunner& runner = TweenRunner::Current();
    int killed = 0;
    // The pointers stay valid after a kill, since the runner frees finished tweens only at the end
    // of its update.
    for (TweenBase* tween : tweens) {
        // A completion callback run earlier in this loop may have ended this tween. It is then
        // left out of the count: if completing the first of three kills the second, the result is
        // 2.
        if (tween->IsDone()) continue;
        if (complete) {
            runner.Complete(*tween);
        } else {
            tween->Kill();
        }
        ++killed;
    }
    return killed;
}

}  // namespace

// With the default null target no object's destruction ends the tween, so whatever the two
// functions capture has to stay usable until it is done.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 Object* target) {
    return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                 Object* target) {
    return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                 Object* target) {
    return Tween(Make(std::move(getter), std::move(setter), end, duration, target));
}

Tween Tweens::Move(SceneObject& object, Vec3 to, float duration) {
    return Tween(Make(WorldPosition(object), SetWorldPosition(object), to, duration, &object));
}

Tween Tweens::MoveLocal(SceneObject& object, Vec3 to, float duration) {
    const Handle<SceneObject> o(&object);
    return Tween(Make<Vec3>([o] { return o->GetTransform().LocalPosition(); },
                            [o](Vec3 p) { o->GetTransform().SetLocalPosition(p); }, to, duration, &object));
}

Tween Tweens::MoveAnchored(gui::LayoutRect& rect, Vec2 to, float duration) {
    const Handle<gui::LayoutRect> r(&rect);
    return Tween(Make<Vec2>([r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to,
                            duration, &rect));
}

// Bypasses Make because the runner gets a JumpTween here, fed with the same world position
// accessors as Move.
Tween Tweens::Jump(SceneObject& object, Vec3 to, float power, int hops, float duration) {
    return Tween(TweenRunner::Current().Add(std::make_unique<JumpTween>(
        WorldPosition(object), SetWorldPosition(object), to, power, hops, duration, &object)));
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
    const Handle<SceneObject> o(&object);
    return Tween(Make<Vec3>([o] { return o->GetTransform().LocalScale(); },
                            [o](Vec3 s) { o->GetTransform().SetLocalScale(s); }, to, duration, &object));
}

// The end value is absolute, not a multiplier: a scale of {1, 2, 1} taken to 2 ends at {2, 2, 2}.
Tween Tweens::Scale(SceneObject& object, float to, float duration) { return Scale(object, Vec3{to, to, to}, duration); }

Tween Tweens::Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                   float to, float duration) {
    std::function<void(float)> clamped;
    // Wrapped only when a setter was given, so an empty one is passed on as empty instead of being
    // hidden inside a callable lambda. An ease that overshoots to 1.1 writes 1.0.
    if (setAlpha) clamped = [set = std::move(setAlpha)](float alpha) { set(std::clamp(alpha, 0.0f, 1.0f)); };
    return Tween(Make<float>(std::move(getAlpha), std::move(clamped), to, duration, &target));
}

Sequence Tweens::NewSequence() { return Sequence(TweenRunner::Current().Add(std::make_unique<SequenceTween>())); }

int Tweens::Kill(const Object& target, bool complete) {
    std::vector<TweenBase*> matching;
    // Matches are gathered before the first kill, so a tween that a completion callback starts on
    // the same target is not killed by this call.
    for (TweenBase* tween : TweenRunner::Current().Running())
        if (tween->Animates(target.Id())) matching.push_back(tween);
    return KillEach(matching, complete);
}

int Tweens::KillAll(bool complete) { return KillEach(TweenRunner::Current().Running(), complete); }

}  // namespace engine
