#pragma once

#include <cstdint>

namespace engine {

// Frame time of the running engine. Values hold for the whole frame; they advance at its start.
class Time {
public:
    // Seconds of this frame: scaled (unscaled × time scale) and unscaled.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // The global time scale (1 at start). Scaled waits stand still while it is 0. A negative or
    // non-finite value throws std::invalid_argument. A change applies from the next frame.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Seconds since the engine started, this frame's seconds included: scaled and unscaled.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // Frames begun since the engine started (1 during the first frame).
    static std::int64_t FrameCount();

private:
    friend class Engine;
    void BeginFrame(double unscaledSeconds);

    float timeScale_ = 1;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double sinceStart_ = 0;
    double unscaledSinceStart_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
