/*
 * Finds the graphic, light and material once, then writes each interpolated colour to those that
 * exist. A read picks just one of them, so a start taken from the current value becomes the shared
 * starting colour of them all.
 */
#include "ui/TweenColor.h"

#include "engine/gui/Renderer.h"

using engine::gui::Color;

void TweenColor::Cache() {
    // Nothing here clears the flag: components added later go unnoticed until Cache() is called
    // again.
    mCached = true;
    engine::gui::Graphic* graphic = GetComponent<engine::gui::Graphic>();
    if (engine::gui::Renderer* renderer = GetComponent<engine::gui::Renderer>()) mMat = renderer->OwnMaterial();
    mLight = GetComponent<engine::gui::Light>();
    if (!graphic && !mMat && !mLight) graphic = GetComponentInChildren<engine::gui::Graphic>();
    mGraphic = graphic;
}

Color TweenColor::value() {
    if (!mCached) Cache();
    if (engine::gui::Graphic* graphic = mGraphic.Get()) return graphic->GetColor();
    if (engine::gui::Light* light = mLight.Get()) return light->GetColor();
    if (mMat) return mMat->GetColor(kMaterialColor);
    return Color::Black();
}

void TweenColor::SetValue(Color color) {
    if (!mCached) Cache();
    if (engine::gui::Graphic* graphic = mGraphic.Get()) graphic->SetColor(color);
    if (mMat) mMat->SetColor(kMaterialColor, color);
    if (engine::gui::Light* light = mLight.Get()) {
        light->SetColor(color);
        // Alpha plays no part in the sum, so a fully transparent red still keeps the light on.
        light->SetEnabled(color.r + color.g + color.b > 0.01f);
    }
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(engine::gui::Lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(engine::SceneObject& object, float duration, Color color) {
    return BeginTo<TweenColor>(object, duration, color);
}
