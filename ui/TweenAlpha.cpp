/*
 * Writes an interpolated alpha into a graphic's colour; reads, writes and the switching on and off
 * all go through one cached lookup.
 */
#include "ui/TweenAlpha.h"

#include <algorithm>

engine::gui::Graphic* TweenAlpha::Target() {
    // The search runs again whenever the handle is empty, so a graphic that appears later is still
    // picked up.
    if (!mGraphic) {
        engine::gui::Graphic* graphic = GetComponent<engine::gui::Graphic>();
        mGraphic = graphic ? graphic : GetComponentInChildren<engine::gui::Graphic>();
    }
    return mGraphic.Get();
}

float TweenAlpha::value() {
    engine::gui::Graphic* graphic = Target();
    return graphic ? graphic->GetColor().a : 0.0f;
}

void TweenAlpha::SetValue(float alpha) {
    engine::gui::Graphic* graphic = Target();
    if (!graphic) return;
    engine::gui::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    // The clamp keeps overshooting eases between the two alphas: from 1 to 0, factor 1.25 gives 0,
    // not -0.25.
    float alpha = from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
    SetValue(alpha);
    if (!AutoDisableByAlpha) return;
    engine::gui::Graphic* graphic = Target();
    if (!graphic) return;
    if (alpha <= 0 && graphic->Enabled()) {
        graphic->SetEnabled(false);
    } else if (alpha > 0 && !graphic->Enabled()) {
        graphic->SetEnabled(true);
    }
}

TweenAlpha* TweenAlpha::Begin(engine::SceneObject& object, float duration, float alpha) {
    return BeginTo<TweenAlpha>(object, duration, alpha);
}
