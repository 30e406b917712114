#pragma once

namespace fourkitchens {

// Registers the component types that the game's scenes and templates carry (beyond the boot
// scene's), so layout files can name them.
void RegisterGameComponents();

}  // namespace fourkitchens
