#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"

namespace fourkitchens {

// Steps the engine at the application's target frame rate (60 frames a second by default) until it quits, SIGINT or SIGTERM arrives, or the
// given number of frames has run, or a fault is reported (see engine::StartupFault); then delivers the quit,
// which after a fault reaches no component.
void RunMainLoop(engine::Engine& engine, std::optional<std::int64_t> frames);

}  // namespace fourkitchens
