/*
 * Makes the framework's component types available to layout files, the boot scene's GameControl
 * and MessengerHelper among them. RegisterGameComponents calls this first.
 */
#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/GameControl.h"
#include "framework/MessengerHelper.h"
#include "framework/ModController.h"

namespace fourkitchens {

void RegisterFrameworkComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<GameControl>();
    ComponentTypes::Register<MessengerHelper>();
    ComponentTypes::Register<UI::ModController>();
}

}  // namespace fourkitchens
