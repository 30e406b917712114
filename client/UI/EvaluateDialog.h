#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/StarGroup.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The store-rating dialog on the lobby's stack: five stars at first; a rating above three asks the
// host for the store review. Either button closes it.
class EvaluateDialog : public VUI::UIBehaviour {
public:
    engine::Handle<UI::StarGroup> StarGroup;
    engine::Handle<engine::SceneObject> RateUsBtn;
    engine::Handle<engine::SceneObject> BackBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("StarGroup", &EvaluateDialog::StarGroup);
        v.Field("RateUsBtn", &EvaluateDialog::RateUsBtn);
        v.Field("BackBtn", &EvaluateDialog::BackBtn);
    }

    // Overlays the dialog on the lobby's stack; without a lobby nothing shows.
    static void Show();

    void OnRateUsBtnClick();
    void OnBackClick();

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::EvaluateDialog, "UI.EvaluateDialog")
