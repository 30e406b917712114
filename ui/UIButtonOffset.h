#pragma once

#include "engine/core/Vec.h"
#include "ui/UIButtonFeedback.h"

// Moves the target by the offsets `hover` and `pressed` from its rest position. The rest position
// is taken in the space the position tween writes: a layout rectangle's anchored position, else the
// local position.
class UIButtonOffset : public UIButtonFeedback {
public:
    UIButtonOffset() : UIButtonFeedback(0.2f) {}

    engine::Vec3 hover;
    engine::Vec3 pressed{2, -2, 0};

    // Starts the target's position tween towards `to`, in local space.
    void Offset(engine::Vec3 to);

protected:
    void CaptureRest(engine::SceneObject& target) override;
    void ToHover() override { Offset(mPos + hover); }
    void ToPressed() override { Offset(mPos + pressed); }
    void ToRest() override { Offset(mPos); }
    void SnapToRest(engine::SceneObject& target) override;

private:
    engine::Vec3 mPos;
};
