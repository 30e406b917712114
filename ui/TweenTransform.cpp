/*
 * Places the object between two nodes whose placements are read afresh at each update, so the
 * tween follows nodes that move. Position is blended in world space, rotation by a slerp between
 * world rotations, and scale between local scales. The change of parent comes last, after the
 * final placement is written.
 */
#include "ui/TweenTransform.h"

#include "engine/core/Quaternion.h"
#include "engine/gui/Reparent.h"
#include "engine/gui/WorldPlacement.h"

namespace {

// A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.2 gives 12.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a * (1 - t) + b * t; }

}  // namespace

void TweenTransform::OnUpdate(float factor, bool isFinished) {
    engine::SceneObject* end = to.Get();
    if (!end) return;
    engine::SceneObject& self = Owner();
    // The start is captured once, because later updates would read a placement this tween has
    // already changed. Nothing here resets the flag, so a replay without `from` reuses it.
    if (!mCaptured) {
        mCaptured = true;
        engine::gui::WorldPlacement start = engine::gui::WorldPlacement::Of(self);
        mPos = start.position;
        mRot = start.eulerAngles;
        mScale = self.GetTransform().LocalScale();
    }
    engine::Vec3 startPos = mPos;
    engine::Vec3 startRot = mRot;
    engine::Vec3 startScale = mScale;
    if (engine::SceneObject* begin = from.Get()) {
        engine::gui::WorldPlacement placement = engine::gui::WorldPlacement::Of(*begin);
        startPos = placement.position;
        startRot = placement.eulerAngles;
        startScale = begin->GetTransform().LocalScale();
    }
    engine::gui::WorldPlacement target = engine::gui::WorldPlacement::Of(*end);
    engine::Quaternion rotation = engine::Quaternion::Slerp(engine::Quaternion::FromEuler(startRot),
                                                            engine::Quaternion::FromEuler(target.eulerAngles), factor);
    engine::Transform& transform = self.GetTransform();
    transform.SetPosition(Lerp(startPos, target.position, factor));
    const engine::SceneObject* parent = self.Parent();
    engine::Vec3 parentAngles = parent ? engine::gui::WorldPlacement::Of(*parent).eulerAngles : engine::Vec3{};
    transform.SetLocalEulerAngles(rotation.ToEuler() - parentAngles);
    transform.SetLocalScale(Lerp(startScale, end->GetTransform().LocalScale(), factor));
    if (parentWhenFinished && isFinished) engine::gui::Reparent(self, end, true);
}

TweenTransform* TweenTransform::Begin(engine::SceneObject& object, float duration, engine::SceneObject* from,
                                      engine::SceneObject* to) {
    return BeginFromTo<TweenTransform>(object, duration, from, to);
}
