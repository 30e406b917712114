#pragma once

#include <utility>

#include "framework/values/ValueChangeEvent.h"

namespace Util::Core::Data {

// An observable value: every assignment stores the value and then announces the old and the new one,
// also when they are equal.
template <typename T>
class EventData {
public:
    ValueChangeEvent<T> OnValueChange;

    const T& Value() const { return value_; }

    // Listeners receive the value assigned here, even if one of them assigns again.
    void SetValue(T value) {
        T old = std::exchange(value_, value);
        OnValueChange.Invoke(old, value);
    }

private:
    T value_{};
};

}  // namespace Util::Core::Data
