/*
 * Runs each added task in a routine of its own and lists the task with its routine handle, so that
 * CancelTask can find and stop it. A task can be listed only once, and running does not remove it:
 * a one-time task that has finished must still be cancelled before it can be added again.
 */
#include "framework/GTimer.h"

#include <algorithm>
#include <stdexcept>

void GTimer::OnCreate() {
    Singleton::OnCreate();
    tasks.clear();
}

// With intervals 2 and 5 the calls come about 2, 7 and 12 seconds after the start.
engine::Routine GTimer::RunRepeating(Action task, float interval1, float interval2) {
    co_await engine::WaitSeconds(interval1);
    for (;;) {
        task();
        co_await engine::WaitSeconds(interval2);
    }
}

engine::Routine GTimer::RunOnce(Action task, float interval) {
    co_await engine::WaitSeconds(interval);
    task();
}

void GTimer::AddTask(Action task, float interval1, float interval2) {
    ThrowIfPresent(task);
    // The routine gets its own copy, since the task is then moved into the list.
    engine::RoutineHandle routine = StartRoutine(RunRepeating(task, interval1, interval2));
    tasks.emplace_back(std::move(task), routine);
}

void GTimer::AddTask(Action task, float interval) {
    ThrowIfPresent(task);
    engine::RoutineHandle routine = StartRoutine(RunOnce(task, interval));
    tasks.emplace_back(std::move(task), routine);
}

void GTimer::CancelTask(const Action& task) {
    auto entry = Find(task);
    if (entry == tasks.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    StopRoutine(entry->second);
    tasks.erase(entry);
}

void GTimer::ThrowIfPresent(const Action& task) const {
    bool present = std::any_of(tasks.begin(), tasks.end(), [&](const Task& t) { return t.first == task; });
    if (present) throw std::invalid_argument("An item with the same key has already been added.");
}

std::vector<GTimer::Task>::iterator GTimer::Find(const Action& task) {
    return std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.first == task; });
}
