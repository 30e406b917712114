#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Sequence.h"
#include "framework/Singleton.h"

namespace UI {

// The toast: a short text that fades in, holds and fades out in unscaled time, so it plays while a
// dialog has stopped the clock. A new toast restarts it with its text; toasts never queue.
class CommonTip : public Singleton<CommonTip> {
public:
    engine::Handle<engine::gui::CanvasGroup> CanvasGroup;
    engine::Handle<engine::gui::Text> Content;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("CanvasGroup", &CommonTip::CanvasGroup);
        v.Field("Content", &CommonTip::Content);
    }

    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.2f;
    static constexpr float kFadeOutSeconds = 0.6f;

    // Spawns "UI/CommonTip" on the tip stack the first time; without a tip stack it logs an error
    // and shows nothing.
    static void Show(const std::string& text);

private:
    void Play(const std::string& text);

    engine::Sequence se;
};

}  // namespace UI

FK_TYPE_NAME(UI::CommonTip, "UI.CommonTip")
