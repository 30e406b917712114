#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::gui {
class Material;
}

// An editing aid that gives a particle renderer several materials while its scene is edited. It
// does nothing while the game runs, and this build has no scene editor: it only carries the list.
class MulMatParticle : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::gui::Material>> mats;
};
