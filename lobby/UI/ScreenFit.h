#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Rect.h"
#include "engine/gui/RectSizeListener.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// Decides a canvas's game area: screens taller than the tall limit get bars above and below, wider
// than the wide limit bars left and right. The device's safe area, mapped into the canvas and clipped
// to the game area, gets its content at the reference size or scaled down evenly until it fits.
// Aspect means height / width.
class ScreenFit : public engine::Behaviour, public engine::gui::RectSizeListener {
public:
    static engine::Handle<ScreenFit> Ins() { return _ins; }

    engine::Handle<engine::gui::Canvas> Canvas;
    engine::Vec2 Tall{1125, 2436};
    engine::Vec2 Wide{3, 4};
    bool BottomMargin = true;
    engine::Handle<engine::gui::LayoutRect> GameArea;
    engine::Handle<engine::gui::LayoutRect> SafeArea;  // optional
    engine::Handle<engine::gui::LayoutRect> LeftEdge, RightEdge, TopEdge, BottomEdge;
    engine::Vec2 lastSize{0, 0};
    bool fited = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    bool Check() const;
    void Resize();
    engine::gui::Rect GetSafeAreaRect(float scale, engine::gui::Rect gameRect) const;
    static engine::Vec2 GetMainGameViewSize();

    void OnRectSizeChanged() override;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void FitSafeArea(float scale, engine::Vec2 reference);

    inline static engine::Handle<ScreenFit> _ins;
};

}  // namespace UI

FK_TYPE_NAME(UI::ScreenFit, "UI.ScreenFit")
