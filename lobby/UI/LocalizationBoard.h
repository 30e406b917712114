#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The language board on the client's stack; its back button closes it.
class LocalizationBoard : public VUI::UIBehaviour {
public:
    engine::Handle<engine::gui::Text> dynamicText;
    engine::Handle<engine::gui::Button> BackBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("dynamicText", &LocalizationBoard::dynamicText);
        v.Field("BackBtn", &LocalizationBoard::BackBtn);
    }

    // Covers the client's stack with "UI/LocalizationBoard", keeping the screens below.
    static void Show();
    void OnBackClick();

protected:
    void OnCreate() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::LocalizationBoard, "UI.LocalizationBoard")
