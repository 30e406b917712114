#pragma once

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// While any is enabled, the back key acts only on a cancel element of the top root.
class FocusShieldCancelItem : public engine::Behaviour {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ZOdirid::Focus
