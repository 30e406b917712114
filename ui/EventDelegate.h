#pragma once

#include <utility>

#include "engine/core/Delegate.h"

// One entry of a list of UI callbacks: a parameterless callback, and whether it is removed from its
// list after it ran once. Entries compare by their callback alone.
struct EventDelegate {
    using Callback = engine::Delegate<void()>;

    EventDelegate() = default;
    EventDelegate(Callback callback, bool oneShot = false) : callback(std::move(callback)), oneShot(oneShot) {}

    // Calls the callback unless it is empty or its target is gone.
    void Execute() const {
        if (callback && callback.IsAlive()) callback();
    }

    friend bool operator==(const EventDelegate& a, const EventDelegate& b) { return a.callback == b.callback; }

    Callback callback;
    bool oneShot = false;
};
