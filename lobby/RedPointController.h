#pragma once

#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"

// The lobby's red dots, reached through Ins while the lobby is loaded. Until the lobby's buttons draw
// them, the controller keeps the state it was last given.
class RedPointController : public Singleton<RedPointController> {
public:
    // Shows or hides the red dot of the achievements button.
    void SetAchievementPoint(bool active) { achievementPoint_ = active; }
    bool AchievementPoint() const { return achievementPoint_; }

private:
    bool achievementPoint_ = false;
};

FK_TYPE_NAME(RedPointController, "RedPointController")
