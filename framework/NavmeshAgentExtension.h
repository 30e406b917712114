#pragma once

#include "engine/gui/NavAgent.h"

class NavmeshAgentExtension {
public:
    // Whether the agent is within its stopping distance of its destination, with half a unit to spare.
    static bool IsArrive(const engine::gui::NavAgent& agent) {
        return agent.RemainingDistance() <= agent.StoppingDistance() + 0.5f;
    }
};
