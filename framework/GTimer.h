#pragma once

#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/Singleton.h"

// Runs delayed and repeating calls as routines on itself, in scaled time, and cancels them by the
// call they were added with (delegates compare by identity).
class GTimer : public Singleton<GTimer> {
public:
    using Action = engine::Delegate<void()>;

    // Runs task after interval1 seconds, then every interval2 seconds until cancelled.
    void AddTask(Action task, float interval1, float interval2);
    // Runs task once after interval seconds; its entry stays until CancelTask.
    void AddTask(Action task, float interval);
    // Stops the task's routine and forgets it; a task without an entry throws std::out_of_range.
    void CancelTask(const Action& task);

protected:
    void OnCreate() override;

private:
    using Task = std::pair<Action, engine::RoutineHandle>;

    static engine::Routine RunRepeating(Action task, float interval1, float interval2);
    static engine::Routine RunOnce(Action task, float interval);
    // Throws before anything starts when the task already has an entry, so no routine runs untracked.
    void ThrowIfPresent(const Action& task) const;
    std::vector<Task>::iterator Find(const Action& task);

    std::vector<Task> tasks;
};
