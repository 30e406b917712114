#pragma once

#include "engine/core/Vec.h"
#include "ui/UITweener.h"

// Tweens the local scale of its object.
class TweenScale : public UITweener {
public:
    engine::Vec3 from{1, 1, 1};
    engine::Vec3 to{1, 1, 1};

    engine::Vec3 value() { return GetTransform().LocalScale(); }
    void SetValue(engine::Vec3 scale) { GetTransform().SetLocalScale(scale); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // From the current scale to `scale`.
    static TweenScale* Begin(engine::SceneObject& object, float duration, engine::Vec3 scale);

protected:
    using UITweener::OnUpdate;
    // Unclamped: overshooting eases grow the object past `to`.
    void OnUpdate(float factor, bool) override { SetValue(from * (1 - factor) + to * factor); }
};
