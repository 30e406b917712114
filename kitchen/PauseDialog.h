#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "kitchen/PropsHub.h"
#include "ui/UIBehaviour.h"

// The pause: the level's number, the booster toggles and the ways back into play or out of the level.
class PauseDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> CutLevelText;
    engine::Handle<PropsHub> PropsHub_;
    engine::Handle<engine::SceneObject> continueBtn;
    engine::Handle<engine::SceneObject> closeBtn;
    engine::Handle<engine::SceneObject> exitBtn;

    // Covers the level's dialog stack; the pause button has stopped time already.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    // Both run the level on and charge the boosters switched in this pause.
    void OnContinueBtnClick();
    void OnCloseBtnClick();
    void OnExitBtnClick();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(PauseDialog, "PauseDialog")
