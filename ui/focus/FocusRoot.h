#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace ZOdirid::Focus {

// Marks the root of a group of focus elements, as a rule one screen or dialog. Among registered
// roots the highest PriorityLevel holds the focus; roots sharing a RootLayer other than 0 are
// navigated as one group.
class FocusRoot : public engine::Behaviour {
public:
    std::int32_t PriorityLevel = 0;
    std::int32_t RootLayer = 0;  // 0: no layer
};

}  // namespace ZOdirid::Focus
