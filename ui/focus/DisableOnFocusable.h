#pragma once

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// Decoration hidden with the navigation on: when enabled, its object stays active exactly when
// the navigation is switched off.
class DisableOnFocusable : public engine::Behaviour {
protected:
    void OnEnabled() override;
};

}  // namespace ZOdirid::Focus
