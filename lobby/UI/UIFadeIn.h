#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"

namespace UI {

// Fades the screen in from black when the stack shows it (unless onlyOnResume) and when the page
// above it closes.
class UIFadeIn : public VUI::UIBehaviour {
public:
    bool onlyOnResume = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("onlyOnResume", &UIFadeIn::onlyOnResume); }

    static constexpr float kSeconds = 0.5f;

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;
};

}  // namespace UI

FK_TYPE_NAME(UI::UIFadeIn, "UI.UIFadeIn")
