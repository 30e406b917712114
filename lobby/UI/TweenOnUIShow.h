#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"

namespace UI {

// Restarts every property tween on its object whenever the stack shows the screen.
class TweenOnUIShow : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void OnUIShow(const VUI::UIArgs& args) override;
};

}  // namespace UI

FK_TYPE_NAME(UI::TweenOnUIShow, "UI.TweenOnUIShow")
