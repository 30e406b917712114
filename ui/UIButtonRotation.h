#pragma once

#include "engine/core/Vec.h"
#include "ui/UIButtonFeedback.h"

// Turns the target by the rotations `hover` and `pressed` (Euler angles in degrees), applied after
// its rest rotation.
class UIButtonRotation : public UIButtonFeedback {
public:
    UIButtonRotation() : UIButtonFeedback(0.2f) {}

    engine::Vec3 hover;
    engine::Vec3 pressed;

    // Starts the target's rotation tween towards the Euler angles `to`, in local space.
    void Rotation(engine::Vec3 to);

protected:
    void CaptureRest(engine::SceneObject& target) override { mRot = target.GetTransform().LocalEulerAngles(); }
    void ToHover() override { Rotation(TurnedFromRest(hover)); }
    void ToPressed() override { Rotation(TurnedFromRest(pressed)); }
    void ToRest() override { Rotation(mRot); }
    void SnapToRest(engine::SceneObject& target) override;

private:
    // The rest rotation followed by the given one, as the angles nearest the rest angles, so the
    // tween turns the short way.
    engine::Vec3 TurnedFromRest(engine::Vec3 degrees) const;

    engine::Vec3 mRot;
};
