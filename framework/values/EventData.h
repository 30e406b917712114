#pragma once

#include <utility>

#include "engine/core/MulticastDelegate.h"

namespace Util::Core::Data {

// An observable value: every assignment stores the value and then announces the old and the new one,
// also when they are equal.
template <typename T>
class EventData {
public:
    // Called with (old value, new value); users add and remove their own listeners.
    engine::MulticastDelegate<void(T, T)> OnValueChange;

    const T& Value() const { return value_; }

    // Listeners receive the value assigned here, even if one of them assigns again. An exception from a
    // listener leaves the value stored and stops the listeners after it.
    void SetValue(T value) {
        T old = std::exchange(value_, value);
        OnValueChange.Invoke(std::move(old), std::move(value));
    }

private:
    T value_{};
};

}  // namespace Util::Core::Data
