#pragma once

#include "engine/core/Vec.h"
#include "ui/UITweener.h"

// Tweens the rotation of its object (world when worldSpace, else local) as Euler angles in degrees,
// each angle on its own line from `from` to `to`.
class TweenRotation : public UITweener {
public:
    engine::Vec3 from;
    engine::Vec3 to;
    bool worldSpace = false;

    // Euler angles of the rotation in the tween's space.
    engine::Vec3 value();
    void SetValue(engine::Vec3 eulerAngles);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // From the current rotation, read in the space the tween had before the call, to `rot`; then the
    // tween works in world space when isWorldSpace, else locally.
    static TweenRotation* Begin(engine::SceneObject& object, float duration, engine::Vec3 rot,
                                bool isWorldSpace = false);

protected:
    using UITweener::OnUpdate;
    // Clamped: overshooting eases stop at `to`.
    void OnUpdate(float factor, bool isFinished) override;
};
