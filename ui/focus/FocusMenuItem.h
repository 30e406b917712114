#pragma once

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// Clicked by the menu key: the last enabled one hears it.
class FocusMenuItem : public engine::Behaviour {
public:
    virtual void OnMenu();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ZOdirid::Focus
