#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/RectSizeListener.h"

namespace UI {

// Stretches its panel over the current ScreenFit's game area; a side whose flag is off stops at the
// safe area's edge instead.
class FullScreen : public engine::Behaviour, public engine::gui::RectSizeListener {
public:
    bool ExtendToTop = true;
    bool ExtendToBottom = true;
    bool ExtendToLeft = true;
    bool ExtendToRight = true;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("ExtendToTop", &FullScreen::ExtendToTop);
        v.Field("ExtendToBottom", &FullScreen::ExtendToBottom);
        v.Field("ExtendToLeft", &FullScreen::ExtendToLeft);
        v.Field("ExtendToRight", &FullScreen::ExtendToRight);
    }

    void OnRectSizeChanged() override { Fit(); }

protected:
    void OnEnabled() override { Fit(); }

private:
    void Fit();

    bool fitting_ = false;  // its own size change reports back while it fits
};

}  // namespace UI

FK_TYPE_NAME(UI::FullScreen, "UI.FullScreen")
