#pragma once

namespace fourkitchens {

// The component types layout files can name, one function per subsystem, each registering the types
// of its own folder. RegisterGameComponents() calls them all; the game, its tools and every test
// binary call only that, so each gets exactly the types the game has.
void RegisterFrameworkComponents();
void RegisterDataComponents();
void RegisterProgressComponents();
void RegisterUIComponents();
void RegisterKitchenComponents();
void RegisterLobbyComponents();
void RegisterClientComponents();

void RegisterGameComponents();

}  // namespace fourkitchens
