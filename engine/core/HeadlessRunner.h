#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Steps an engine with a fixed frame time, moving its clock along when that is a FakeClock.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine, float frameSeconds = 1.0f / 60.0f);

    void Frames(int count);
    // As many frames as fit in the given seconds (rounded up).
    void Seconds(double seconds);
    float FrameSeconds() const { return frameSeconds_; }

private:
    Engine& engine_;
    float frameSeconds_;
    FakeClock* fakeClock_;
};

}  // namespace engine
