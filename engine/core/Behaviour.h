#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component with an enabled flag of its own: while it is disabled it gets no OnStart, OnUpdate or
// OnAfterUpdate (its routines keep running; deactivating the object ends them).
class Behaviour : public Component {
public:
    bool Enabled() const { return IsEnabledSelf(); }
    // Disabling runs OnDisabled, enabling runs OnEnabled, when the object is active in the hierarchy.
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
};

}  // namespace engine
