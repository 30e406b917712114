#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ModWindowHall.h"

namespace fourkitchens {

void RegisterKitchenComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<ModWindowHall>();
    ComponentTypes::Register<ModWindowDialog>();
}

}  // namespace fourkitchens
