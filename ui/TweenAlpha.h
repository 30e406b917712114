#pragma once

#include "engine/core/Handle.h"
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
