/*
 * Chooses what follows when food is thrown away under the Rubbish side goal, using a saved flag to
 * tell the first time from later ones.
 */
#include "kitchen/RubbishRule.h"

#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/TopBar.h"
#include "lobby/Tutorial.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

void RubbishRule::OnThrowAway() {
    HallSceneManager& manager = *HallSceneManager::Ins();
    if (manager.OrderCanvas_->TopBar_->SecondGoalType() != SecondGoalType::Rubbish) return;
    if (GlobalData::Ins()->saveData->Guidance_SideGoal_Rubbish()) return ExtraChoiceDialog::Show(SecondGoalType::Rubbish);
    Tutorial& tutorial = *manager.Tutorial_;
    tutorial.Owner().SetActive(true);
    tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_Rubbish, [] {
        LevelFailDialog::Show(false);
        // Set in the lesson's callback, not at its start, so the lesson comes again if that
        // callback never ran.
        GlobalData::Ins()->saveData->Guidance_SideGoal_Rubbish(true);
    });
}
