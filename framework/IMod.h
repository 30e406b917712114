#pragma once

#include "engine/core/TypeNames.h"

namespace UI {

// A persistent data module (achievements, daily tasks, sign-in, piggy bank, booster shop), loaded
// once at start and saved on the controller's schedule.
class IMod {
public:
    virtual ~IMod() = default;
    // Reads the module's saved state into memory.
    virtual void Load() = 0;
    // Writes it back.
    virtual void Save() = 0;
};

}  // namespace UI

FK_TYPE_NAME(UI::IMod, "UI.IMod")
