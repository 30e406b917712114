#pragma once

#include "engine/core/Handle.h"
#include "engine/gui/CanvasGroup.h"
#include "ui/UITweener.h"

// Tweens the alpha of the canvas group on its object, else the first one among its children, else
// of a canvas group it adds to its object.
class TweenCanvasGroupAlpha : public UITweener {
public:
    float from = 1;
    float to = 1;

    float value() { return Target().Alpha(); }
    void SetValue(float alpha) { Target().SetAlpha(alpha); }
    float alpha() { return value(); }
    void SetAlpha(float alpha) { SetValue(alpha); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenCanvasGroupAlpha* Begin(engine::SceneObject& object, float duration, float alpha);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::gui::CanvasGroup& Target();

    engine::Handle<engine::gui::CanvasGroup> mGroup;
};
