#pragma once

#include "engine/core/Vec.h"
#include "ui/UIButtonFeedback.h"

// Scales the target to `hover` and `pressed` (absolute scales, not factors of the rest scale).
class UIButtonScale : public UIButtonFeedback {
public:
    UIButtonScale() : UIButtonFeedback(0.1f) {}

    engine::Vec3 hover{1, 1, 1};
    engine::Vec3 pressed{0.95f, 0.95f, 0.95f};

    // Starts the target's scale tween towards `to`.
    void Scale(engine::Vec3 to);

protected:
    void CaptureRest(engine::SceneObject& target) override { mScale = target.GetTransform().LocalScale(); }
    void ToHover() override { Scale(hover); }
    void ToPressed() override { Scale(pressed); }
    void ToRest() override { Scale(mScale); }
    void SnapToRest(engine::SceneObject& target) override;

private:
    engine::Vec3 mScale{1, 1, 1};
};
