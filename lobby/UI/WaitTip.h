#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Tween.h"
#include "framework/Singleton.h"

namespace UI {

// The busy overlay: it blocks taps at once but only becomes visible after a second of real time,
// so a quick wait shows nothing. Hidden until shown.
class WaitTip : public Singleton<WaitTip> {
public:
    engine::Handle<engine::gui::CanvasGroup> CanvasGroup;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("CanvasGroup", &WaitTip::CanvasGroup); }

    static constexpr float kDelaySeconds = 1;
    static constexpr float kFadeSeconds = 0.1f;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnDisabled() override;

private:
    engine::Routine FadeInLater();
    // Stops the pending fade-in and the fade, and clears the overlay.
    void Clear();

    engine::Tween fade_;
};

}  // namespace UI

FK_TYPE_NAME(UI::WaitTip, "UI.WaitTip")
