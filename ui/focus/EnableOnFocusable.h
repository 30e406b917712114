#pragma once

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// Decoration shown only with the navigation on: when enabled, its object stays active exactly
// when the navigation is switched on.
class EnableOnFocusable : public engine::Behaviour {
protected:
    void OnEnabled() override;
};

}  // namespace ZOdirid::Focus
