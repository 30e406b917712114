#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/Singleton.h"

namespace UI {

// The lobby's diamond counter, reached through Ins (the counter last enabled): a change counts up
// or down over a second of scaled time; a click offers diamonds for a video. Flying diamond icons
// land on AnimTargetPos.
class DiamondNum : public Singleton<DiamondNum> {
public:
    engine::Handle<engine::SceneObject> AnimTargetPos;
    engine::Handle<engine::gui::Text> DiamondNumText;
    engine::Handle<engine::gui::Button> SelfBtn;
    float _winCoinsTweenTime = 1;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("AnimTargetPos", &DiamondNum::AnimTargetPos);
        v.Field("DiamondNumText", &DiamondNum::DiamondNumText);
        v.Field("SelfBtn", &DiamondNum::SelfBtn);
    }

    // Counts the shown number from oldValue to endValue while the counter's object is active;
    // otherwise the next enabling shows the count.
    void SetDiamondNumShow(int oldValue, int endValue);
    void OnDiamondValueChanged(int oldValue, int endValue) { SetDiamondNumShow(oldValue, endValue); }
    void OnSelfClick();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnStart() override { ShowCount(); }

private:
    engine::Routine Count(int oldValue, int endValue);
    void ShowCount();
    void Show(int value);
};

}  // namespace UI

FK_TYPE_NAME(UI::DiamondNum, "UI.DiamondNum")
