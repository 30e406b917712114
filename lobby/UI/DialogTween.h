#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"

namespace UI {

// Slides its screen in from above whenever the stack shows it.
class DialogTween : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    static constexpr float kFromY = 1500;
    static constexpr float kSeconds = 0.2f;

    void OnUIShow(const VUI::UIArgs& args) override;
};

}  // namespace UI

FK_TYPE_NAME(UI::DialogTween, "UI.DialogTween")
