#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Graphic.h"
#include "ui/UITweener.h"

// Tweens the alpha of the first graphic on its object, else the first one among its children; red,
// green and blue stay as they are. With AutoDisableByAlpha the graphic is switched off while its
// alpha is 0 or less and on again as soon as it is positive.
class TweenAlpha : public UITweener {
public:
    float from = 1;
    float to = 1;
    bool AutoDisableByAlpha = true;

    // The fields a layout file can set: the two alphas, the switching off and the timing.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("from", &TweenAlpha::from);
        v.Field("to", &TweenAlpha::to);
        v.Field("AutoDisableByAlpha", &TweenAlpha::AutoDisableByAlpha);
        v.Field("duration", &TweenAlpha::duration);
        v.Field("delay", &TweenAlpha::delay);
        v.Field("ignoreTimeScale", &TweenAlpha::ignoreTimeScale);
    }

    // 0 without a graphic.
    float value();
    void SetValue(float alpha);
    float alpha() { return value(); }
    void SetAlpha(float alpha) { SetValue(alpha); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current alpha to `alpha`.
    static TweenAlpha* Begin(engine::SceneObject& object, float duration, float alpha);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::gui::Graphic* Target();

    engine::Handle<engine::gui::Graphic> mGraphic;
};

FK_TYPE_NAME(TweenAlpha, "TweenAlpha")
