#pragma once

#include "engine/core/Behaviour.h"

namespace fourkitchens {

// Stands in for the game's boot component: before the first frame it loads the lobby.
class BootLoader : public engine::Behaviour {
protected:
    void OnStart() override;
};

}  // namespace fourkitchens
