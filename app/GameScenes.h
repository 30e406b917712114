#pragma once

namespace fourkitchens {

inline constexpr const char* kBootScene = "Boot";
// Until the lobby exists, a placeholder: its root and a title.
inline constexpr const char* kLobbyScene = "Lobby";

// Registers the game's component types and scenes (each built from its layout file) with the running
// engine, the boot scene first, and points layout files' references at the localized resources.
void RegisterGameScenes();

}  // namespace fourkitchens
