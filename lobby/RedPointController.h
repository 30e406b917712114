#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/Singleton.h"

// The lobby's red dots, reached through Ins while the lobby is loaded: achievements and daily
// tasks, sign-in, piggy bank. They are recomputed from the modules whenever the controller is enabled.
class RedPointController : public Singleton<RedPointController> {
public:
    engine::Handle<engine::SceneObject> AchievementPoint;
    engine::Handle<engine::SceneObject> SignPoint;
    engine::Handle<engine::SceneObject> PigPioint;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("AchievementPoint", &RedPointController::AchievementPoint);
        v.Field("SignPoint", &RedPointController::SignPoint);
        v.Field("PigPioint", &RedPointController::PigPioint);
    }

    void SetAchievementPoint(bool active) { Show(AchievementPoint, active); }
    // Shows the achievement dot while an achievement or a daily task is claimable.
    void RefreshAchievementPoint();
    void SetSignPoint(bool active) { Show(SignPoint, active); }
    void SetPigPoint(bool active) { Show(PigPioint, active); }

protected:
    void OnEnabled() override;

private:
    static void Show(const engine::Handle<engine::SceneObject>& dot, bool active);
};

FK_TYPE_NAME(RedPointController, "RedPointController")
