/*
 * Sets the dots from what the progress modules report. OnEnabled refreshes the three dots, while
 * RefreshAchievementPoint can also be called alone when only claims have changed.
 */
#include "lobby/RedPointController.h"

#include "engine/core/SceneObject.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "progress/ModPig.h"
#include "progress/ModSign.h"

void RedPointController::Show(const engine::Handle<engine::SceneObject>& dot, bool active) {
    if (engine::SceneObject* object = dot.Get()) object->SetActive(active);
}

void RedPointController::RefreshAchievementPoint() {
    const ModAchievement* achievements = ModAchievement::Ins().Get();
    const ModDailyTask* tasks = ModDailyTask::Ins().Get();
    // One dot serves two modules: either of them can light it, and a module that is not there
    // counts as having nothing to claim.
    SetAchievementPoint((achievements && achievements->ShowRedPoint()) || (tasks && tasks->ShowRedPoint()));
}

void RedPointController::OnEnabled() {
    RefreshAchievementPoint();
    const ModSign* sign = ModSign::Ins().Get();
    SetSignPoint(sign && sign->CanSign());
    const ModPig* pig = ModPig::Ins().Get();
    SetPigPoint(pig && pig->CanGet());
}
