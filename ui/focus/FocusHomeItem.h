#pragma once

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// Clicked by the home key: the last enabled one hears it.
class FocusHomeItem : public engine::Behaviour {
public:
    virtual void OnHome();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ZOdirid::Focus
