#pragma once

#include <functional>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Sequence.h"
#include "framework/Singleton.h"

namespace UI {

// The full-screen black fader. Hidden until it fades; each fade replaces the running one.
class Black : public Singleton<Black> {
public:
    engine::Handle<engine::gui::CanvasGroup> CanvasGroup;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("CanvasGroup", &Black::CanvasGroup); }

    // From black to clear; then hidden, and onFadeIn runs.
    void FadeIn(float duration, std::function<void()> onFadeIn = {});
    // To black over the first half, onFadeOut, back to clear over the second; then hidden, onFadeIn.
    void FadeOutIn(float duration, std::function<void()> onFadeOut = {}, std::function<void()> onFadeIn = {});

protected:
    void OnCreate() override;

private:
    // Kills the running fade and shows the fader at that alpha.
    engine::gui::CanvasGroup* Begin(float alpha);
    engine::Tween FadeTo(engine::gui::CanvasGroup& group, float alpha, float duration);
    std::function<void()> HideThen(std::function<void()> action);

    engine::Sequence s;
};

}  // namespace UI

FK_TYPE_NAME(UI::Black, "UI.Black")
