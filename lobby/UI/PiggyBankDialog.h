#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The piggy bank: the diamonds that level wins dropped in, the time left in the bank's period, and
// collecting the bank for a video once it holds enough. The period only runs while the dialog is
// open; each opening catches up the time since it was last closed.
class PiggyBankDialog : public VUI::UIBehaviour {
public:
    int canGetNum = 150;
    int canGetMaxNum = 200;
    engine::Handle<engine::gui::Image> fillImg;
    engine::Handle<engine::gui::Text> DiamondNum;
    engine::Handle<engine::gui::Text> TimeText;
    engine::Handle<engine::SceneObject> GetDiamondBtn;
    std::int64_t offsetTime = 0;
    std::int64_t remainingTime = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("canGetNum", &PiggyBankDialog::canGetNum);
        v.Field("canGetMaxNum", &PiggyBankDialog::canGetMaxNum);
        v.Field("fillImg", &PiggyBankDialog::fillImg);
        v.Field("DiamondNum", &PiggyBankDialog::DiamondNum);
        v.Field("TimeText", &PiggyBankDialog::TimeText);
        v.Field("GetDiamondBtn", &PiggyBankDialog::GetDiamondBtn);
    }

    // Overlays the lobby's stack with the dimmer and the dialog.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;
    void GetPiggyDiamond();
    void ResetPigDiamond();
    engine::Routine CountDown();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    void CatchUp();
    void ShowBank();
    void OnVideoOver(bool watched);
};

}  // namespace UI

FK_TYPE_NAME(UI::PiggyBankDialog, "UI.PiggyBankDialog")
