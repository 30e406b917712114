#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

class StaminaBtn;

namespace UI {

// The time until the next stamina point, and two ways to more: a full refill for diamonds or one
// point for a video. The main board's stamina button does the counting; this dialog shows its time
// and closes when that time runs out and pays the point.
class StaminaDialog : public VUI::UIBehaviour {
public:
    int BuyNeedDiamond = 100;
    engine::Handle<engine::gui::Text> TimeText;
    engine::Handle<engine::gui::Image> fillHeart;
    engine::Handle<engine::SceneObject> BuyBtn;
    engine::Handle<engine::SceneObject> WatchBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("BuyNeedDiamond", &StaminaDialog::BuyNeedDiamond);
        v.Field("TimeText", &StaminaDialog::TimeText);
        v.Field("fillHeart", &StaminaDialog::fillHeart);
        v.Field("BuyBtn", &StaminaDialog::BuyBtn);
        v.Field("WatchBtn", &StaminaDialog::WatchBtn);
    }

    // Overlays the lobby's stack with the dimmer and the dialog, showing that many seconds left.
    static void Show(std::int64_t remainingSeconds);

    static std::int64_t RemainingTime();
    static void RemainingTime(std::int64_t seconds);

    void OnUIShowArgs(std::int64_t remainingSeconds);
    void OnUIClose() override;
    void OnBuyClick();
    void OnWatchClick();

protected:
    void OnCreate() override;

private:
    engine::Routine ShowCountDown();
    void ShowTime(std::int64_t remaining);
    void OnVideoOver(bool watched);
    void Close();

    engine::MulticastDelegate<void()>::Listener periodOver_;
};

inline const bool kStaminaDialogShowArgs = VUI::UIShowArgs::Register(&StaminaDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::StaminaDialog, "UI.StaminaDialog")
