#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "progress/SecondGoalType.h"

// The level's goals, counters and clock. For now it only remembers its set-up and whether the main
// goal counts as met, which the end of the level asks.
class TopBar : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Run by the order canvas's set-up: takes the level's side goal.
    void OnInit();
    bool IsInitialised() const { return initialised_; }

    // The level's side goal (0 for none).
    ::SecondGoalType SecondGoalType() const { return secondGoalType_; }

    bool IsMainGoalFinish() const { return mainGoalFinish_; }
    void SetMainGoalFinish(bool finished) { mainGoalFinish_ = finished; }

private:
    bool initialised_ = false;
    ::SecondGoalType secondGoalType_{};
    bool mainGoalFinish_ = false;
};

FK_TYPE_NAME(TopBar, "TopBar")
