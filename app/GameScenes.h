#pragma once

namespace fourkitchens {

// The boot scene is the layout "Scenes/Boot": the boot object with GameControl and its
// MessengerHelper, then DataController, GlobalData with its GlobalSaveData, UI.ModController (the data
// modules go under it), UI.ModMenu and ModLocalization, each on its own object kept across scene loads.
inline constexpr const char* kBootScene = "Boot";
// Until the lobby exists, a placeholder: its root and a title.
inline constexpr const char* kLobbyScene = "Lobby";
// The level scene; registered after the lobby, so its build index is 2.
inline constexpr const char* kRestaurantScene = "Restaurant";

// Registers the game's component types and scenes (each built from its layout file) with the running
// engine, the boot scene first, with the shaders and the picture and sound loaders they use, and points
// layout files' references at the localized resources.
void RegisterGameScenes();

}  // namespace fourkitchens
