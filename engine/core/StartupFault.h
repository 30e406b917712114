#pragma once

#include <stdexcept>

namespace engine {

// A fault the game cannot run with: a damaged built-in file, a setting that cannot work. Thrown from
// a hook or a routine (or met while a scene is built) it is logged like any other error and kept as
// the engine's Fault: from then on pauses and the quit reach no component, so nothing is saved, and
// the main loop ends the run with exit status 1.
class StartupFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
