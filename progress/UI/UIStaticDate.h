#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace UI {

// Diamond rewards on the screen: routines that a caller starts on one of its components, in a scene
// with the diamond icon pool (the lobby). Icons spawned from the pool gather at animStartPos, jump
// apart when asked, then fly one by one to endPos (world positions) and go back to the pool.
class UIStaticDate {
public:
    // Adds addValue diamonds at once, waits delay seconds of real time, then flies addValue / 20
    // icons (2 to 100), each arrival with the diamond sound; action runs after the wait that follows
    // the last icon's start, while the last icons still fly.
    static engine::Routine AddDiamonWithAnim(int addValue, float delay, engine::Vec3 animStartPos,
                                             engine::Vec3 endPos, bool isNeedJump, std::function<void()> action);
    // Flies four icons at once, silently; adds no diamonds.
    static engine::Routine AddDiamonWithAnim(engine::Vec3 animStartPos, engine::Vec3 endPos, bool isNeedJump,
                                             std::function<void()> action);

    // starIndex + (levelIndex / 20) × 10000 + (levelIndex mod 20) × 100 + 10000.
    static int GetChapterAndIndexKey(int levelIndex, int starIndex);
};

}  // namespace UI
