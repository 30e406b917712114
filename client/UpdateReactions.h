#pragma once

#include <string>

#include "data/update/IUpdateListener.h"

namespace UI {

// What the client's update listeners do alike.
class UpdateReactions {
public:
    // Posts the update check with the client's data, or logs that no check address is set.
    static void PostCheck(ZOdirid::Update::IUpdateListener* listener);
    // Logs the found patch and starts downloading it.
    static void ApplyFoundPatch(const std::string& info, float size);
    static void LogError(const std::string& error);
    // Starts the game afresh on the patched files: the loaded scenes go, then "Lobby" loads.
    static void RestartGame();
};

}  // namespace UI
