#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace UI {

// Diamond rewards on the screen: routines that a caller starts on one of its components. Until the
// icons have their flight, a routine pays at once and runs its action at once.
class UIStaticDate {
public:
    // Adds addValue diamonds to the player (the counter and analytics follow), then runs action.
    static engine::Routine AddDiamonWithAnim(int addValue, float delay, engine::Vec3 animStartPos,
                                             engine::Vec3 endPos, bool isNeedJump, std::function<void()> action);
    // Runs action; adds no diamonds.
    static engine::Routine AddDiamonWithAnim(engine::Vec3 animStartPos, engine::Vec3 endPos, bool isNeedJump,
                                             std::function<void()> action);

    // starIndex + (levelIndex / 20) × 10000 + (levelIndex mod 20) × 100 + 10000.
    static int GetChapterAndIndexKey(int levelIndex, int starIndex);
};

}  // namespace UI
