#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "engine/layout/ValueFields.h"
#include "ui/UITweener.h"

// Tweens the local scale of its object.
class TweenScale : public UITweener {
public:
    engine::Vec3 from{1, 1, 1};
    engine::Vec3 to{1, 1, 1};

    // The fields a layout file can set: the two scales and the timing.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("from", &TweenScale::from);
        v.Field("to", &TweenScale::to);
        v.Field("duration", &TweenScale::duration);
        v.Field("delay", &TweenScale::delay);
        v.Field("ignoreTimeScale", &TweenScale::ignoreTimeScale);
    }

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

FK_TYPE_NAME(TweenScale, "TweenScale")
