#include "engine/platform/SdlSubsystem.h"

#include <string>

#include "engine/platform/PlatformError.h"

namespace engine::platform {

SdlSubsystem::SdlSubsystem(Uint32 flags, std::string_view what) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) {
        std::string reason = SDL_GetError();
        // Nothing else may be using SDL: free what it keeps besides the subsystems.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        throw PlatformError(std::string(what) + ": " + reason);
    }
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine::platform
