/*
 * Runs the registration of each subsystem in turn, so callers need a single call before building
 * layouts.
 */
#include "app/GameComponents.h"

namespace fourkitchens {

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterDataComponents();
    RegisterProgressComponents();
    RegisterUIComponents();
    RegisterKitchenComponents();
    RegisterLobbyComponents();
    RegisterClientComponents();
}

}  // namespace fourkitchens
