#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

// Demonstration of the list widget: before its first frame it shows `count` random opaque colours in
// the SimpleScroller on its own object.
class MyController : public engine::Behaviour {
public:
    std::int32_t count = 151;

protected:
    void OnStart() override;
};
