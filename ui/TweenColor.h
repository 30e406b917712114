#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/gui/Color.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Light.h"
#include "engine/gui/Material.h"
#include "ui/UITweener.h"

// Tweens the colour of its object's graphic, of its renderer's own material and of its light,
// whichever exist; with none of them, of the first graphic among its children. A light shines only
// while red + green + blue > 0.01.
class TweenColor : public UITweener {
public:
    // The material property that holds a material's colour.
    static constexpr const char* kMaterialColor = "_Color";

    engine::gui::Color from = engine::gui::Color::White();
    engine::gui::Color to = engine::gui::Color::White();

    // Finds the targets; the first read or write does it once.
    void Cache();
    // The graphic's colour, else the light's, else the material's, else black.
    engine::gui::Color value();
    void SetValue(engine::gui::Color color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    static TweenColor* Begin(engine::SceneObject& object, float duration, engine::gui::Color color);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool mCached = false;
    engine::Handle<engine::gui::Graphic> mGraphic;
    engine::Handle<engine::gui::Light> mLight;
    std::shared_ptr<engine::gui::Material> mMat;
};
