#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ModWindowHall.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/SwitchImgByLevel.h"
#include "kitchen/TimerImg.h"

namespace fourkitchens {

void RegisterKitchenComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<ModWindowHall>();
    ComponentTypes::Register<ModWindowDialog>();
    ComponentTypes::Register<TimerImg>();
    ComponentTypes::Register<DoubleClickButton>();
    ComponentTypes::Register<SwitchImgByLevel>();
    ComponentTypes::Register<MultipleAudio>();
    ComponentTypes::Register<ComalStateControl>();
}

}  // namespace fourkitchens
