#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/DailyItem.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The seven-day sign-in on the lobby's stack: today's diamonds once by the claim button and once
// more by a video, or by the video alone for double.
class DailyBonusDialog : public VUI::UIBehaviour {
public:
    engine::Handle<engine::gui::Button> GetBtn;
    engine::Handle<engine::gui::Button> DoubleBtn;
    engine::Handle<engine::gui::Text> DoubleBtnText;
    // Day 1 first.
    std::vector<engine::Handle<DailyItem>> DailyItems;
    int CurrentDayIndex = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Overlays the lobby's stack with the dimmer and the dialog.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnGetBtnClick();
    void OnDoubleClick();
    // Greys and disables the claim button when button1 and the video button when button2, and names
    // the video button after the stored multiplier.
    void SetGrey(bool button1, bool button2);
    void CheckItemState();
    void HasGetReward(int magnification);

protected:
    void OnCreate() override;

private:
    void OnVideoOver(bool watched);
    void FlyDiamonds() const;
};

}  // namespace UI

FK_TYPE_NAME(UI::DailyBonusDialog, "UI.DailyBonusDialog")
