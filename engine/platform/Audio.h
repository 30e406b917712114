#pragma once

#include <memory>

#include "engine/platform/AudioOutput.h"

namespace engine::platform {

// The running engine's sound. Once started, the render phase of every frame brings the mixer up
// to date with the enabled audio sources and mixes as much sound as the output wants. The output
// is closed when the engine is torn down.
class Audio {
public:
    // Starts sound into the output (replacing an earlier one, whose sounds then begin anew).
    static void Start(std::unique_ptr<AudioOutput> output);
    // The output, or null before Start.
    static AudioOutput* Output();
};

}  // namespace engine::platform
