#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Toggle.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/SimpleScroller.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The achievements and the day's tasks on the lobby's stack, one list behind each tab.
class AchievementDialog : public VUI::UIBehaviour {
public:
    engine::Handle<SimpleScroller> AchievementScroller;
    engine::Handle<SimpleScroller> DailyTaskScroller;
    engine::Handle<engine::gui::Toggle> AchievementToggle;
    // The like button, bound to OnClick.
    engine::Handle<engine::gui::Button> LikeBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("AchievementScroller", &AchievementDialog::AchievementScroller);
        v.Field("DailyTaskScroller", &AchievementDialog::DailyTaskScroller);
        v.Field("AchievementToggle", &AchievementDialog::AchievementToggle);
        v.Field("LikeBtn", &AchievementDialog::LikeBtn);
    }

    // Overlays the lobby's stack with the blocking dimmer and the dialog.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;
    // Counts a like, a day played and a rewarded task, then shows the dialog afresh.
    void OnClick();

protected:
    void OnCreate() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::AchievementDialog, "UI.AchievementDialog")
