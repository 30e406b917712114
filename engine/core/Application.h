#pragma once

namespace engine {

// Application-wide settings a scene may change: the frame rate the main loop aims at and how long
// the device may stay idle before its screen sleeps. They start afresh with every engine.
class Application {
public:
    // Frames per second the main loop aims at; 0 or less means the platform's default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Seconds of idleness before the screen sleeps, or one of the two special values below.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;
    static constexpr int kDefaultTargetFrameRate = -1;
};

}  // namespace engine
