#pragma once

namespace fourkitchens {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kLobbyScene = "Lobby";

// Registers the game's scenes with the running engine, the boot scene first.
void RegisterGameScenes();

}  // namespace fourkitchens
