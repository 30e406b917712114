/*
 * Handles food that has burnt. Entering shows the burnt look, listens for the long press and the
 * lesson's button, and then applies the burn rules, which may open a lesson or a dialog. Both
 * inputs lead to ClearBlackFood, which starts the throw-away animation and moves the griddle to
 * ComalEmptyState; leaving detaches both listeners.
 */
#include "kitchen/ComalBlackState.h"

#include "engine/core/SceneObject.h"
#include "kitchen/ComalEmptyState.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/TopBar.h"
#include "lobby/Tutorial.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

using Brakel::Fsm::IFsm;

namespace {

// The last level in which a first burn still teaches the burnt-food lesson.
constexpr int kLastBlackFoodLessonLevel = 12001;

// Null when the level's manager or its tutorial is gone, which lets OnLeave skip the removal.
Tutorial* LevelTutorial() {
    engine::Handle<HallSceneManager> manager = HallSceneManager::Ins();
    return manager ? manager->Tutorial_.Get() : nullptr;
}

SecondGoalType LevelSecondGoal() { return HallSceneManager::Ins()->OrderCanvas_->TopBar_->SecondGoalType(); }

}  // namespace

// Kept because ClearBlackFood is called by listeners that pass no machine.
void ComalBlackState::OnInit(IFsm<ComalStateControl>* fsm) { fsm_ = fsm; }

void ComalBlackState::OnEnter(IFsm<ComalStateControl>* fsm) {
    ComalStateControl& griddle = *fsm->Owner();
    ComalStateControl::Show(griddle.cookingBlack, true);
    griddle.ShowTimerRing(false);
    griddle.buttonSelf->OnLongPress().Add({this, &ComalBlackState::ClearBlackFood});
    if (Tutorial* tutorial = LevelTutorial()) tutorial->OnBlackFoodBtnClick.Add({this, &ComalBlackState::ClearBlackFood});
    RunBurnRules(griddle);
}

// The burnt look is not hidden here; ComalEmptyState::OnEnter does that.
void ComalBlackState::OnLeave(IFsm<ComalStateControl>* fsm, bool) {
    ComalStateControl& griddle = *fsm->Owner();
    if (DoubleClickButton* button = griddle.buttonSelf.Get())
        button->OnLongPress().Remove({this, &ComalBlackState::ClearBlackFood});
    if (Tutorial* tutorial = LevelTutorial())
        tutorial->OnBlackFoodBtnClick.Remove({this, &ComalBlackState::ClearBlackFood});
}

// The two lessons exclude each other: the general one needs a side goal other than BlackFood, the
// rest needs exactly that goal. With the limit at 12001, level 12001 can still teach the general
// lesson and 12002 cannot.
void ComalBlackState::RunBurnRules(ComalStateControl& griddle) {
    GlobalSaveData& saved = *GlobalData::Ins()->saveData;
    const SecondGoalType secondGoal = LevelSecondGoal();
    Tutorial& tutorial = *HallSceneManager::Ins()->Tutorial_;
    if (!saved.Guidance_BlackFood() && secondGoal != SecondGoalType::BlackFood &&
        GlobalData::CurrentLevel <= kLastBlackFoodLessonLevel) {
        tutorial.Owner().SetActive(true);
        tutorial.StartSpecificGuidance(griddle.GetTransform().Position(), GuidanceType::BlackFood);
    }
    if (secondGoal != SecondGoalType::BlackFood) return;
    if (!saved.Guidance_SideGoal_BlackFood()) {
        tutorial.Owner().SetActive(true);
        tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_BlackFook, [] {
            // The flag is set when the lesson calls back, so a lesson cut short is given again at
            // a later burn; once it is set, a burn opens the choice dialog instead.
            LevelFailDialog::Show(false);
            GlobalData::Ins()->saveData->Guidance_SideGoal_BlackFood(true);
        });
    } else {
        ExtraChoiceDialog::Show(SecondGoalType::BlackFood);
    }
}

void ComalBlackState::ClearBlackFood() {
    ComalStateControl& griddle = *fsm_->Owner();
    engine::Handle<DoubleClickButton> button = griddle.buttonSelf;
    // Started before the state change, while the burnt look is still shown. The callback holds a
    // handle and looks the button up again, since it may be gone by then.
    HallSceneManager::Ins()->finishAnimCtrl->DoCopyAnim(griddle.cookingBlack->Owner(), GlobalData::CurrentHall, [button] {
        if (DoubleClickButton* landed = button.Get()) landed->Clicked().Clear();
    });
    if (LevelSecondGoal() == SecondGoalType::Rubbish) ExtraChoiceDialog::Show(SecondGoalType::Rubbish);
    ChangeState<ComalEmptyState>(fsm_);
}
