#pragma once

namespace engine {

// A loop count meaning "without end": such a tween never completes on its own.
inline constexpr int kEndlessLoops = -1;

// How a tween with several cycles plays them.
enum class LoopMode {
    Restart,   // every cycle runs from the start to the end again
    PingPong,  // cycles alternate: start to end, then back from the end to the start
};

}  // namespace engine
