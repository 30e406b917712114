#pragma once

namespace framework {

// The boot scene is the layout "Scenes/Boot": the boot object with GameControl and its
// MessengerHelper, then DataController, GlobalData with its GlobalSaveData, UI.ModController (the data
// modules go under it), UI.ModMenu and ModLocalization, each on its own object kept across scene loads.
//
// Registers the component types the boot scene's layout names.
void RegisterBootComponents();

}  // namespace framework
