#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

// The quit confirmation over the pause dialog: quitting costs a stamina point.
class ExitConfirmDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> LevelIndexText;
    engine::Handle<engine::SceneObject> okBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // Overlays the current page.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    // Leaves for the lobby; time stays stopped until the lobby runs it again, and nothing switched in
    // this pause is charged.
    void OnOkBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(ExitConfirmDialog, "ExitConfirmDialog")
