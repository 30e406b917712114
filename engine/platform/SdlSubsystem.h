#pragma once

#include <SDL.h>

#include <string_view>

namespace engine::platform {

// One use of SDL subsystems (video, audio): started when made, released when destroyed. SDL shuts
// down completely once nothing uses it any more, so no state outlives the engine.
class SdlSubsystem {
public:
    // Throws PlatformError with SDL's reason when the subsystems cannot start.
    SdlSubsystem(Uint32 flags, std::string_view what);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flags_;
};

}  // namespace engine::platform
