#include "app/GameComponents.h"

#include "engine/layout/ComponentTypes.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ModWindowHall.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "ui/DiamondPool.h"
#include "ui/ModTip.h"
#include "ui/widgets/ActivePanelDialog.h"
#include "ui/widgets/AnimatorCheckEnd.h"
#include "ui/widgets/Empty4Raycast.h"
#include "ui/widgets/PotSprite.h"
#include "ui/widgets/RawImagePot.h"
#include "ui/widgets/SliderColors.h"
#include "ui/widgets/UIEffectOrder.h"

namespace fourkitchens {

void RegisterGameComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<LobbyUIMod>();
    ComponentTypes::Register<ModWindowHall>();
    ComponentTypes::Register<ModWindowDialog>();
    ComponentTypes::Register<UI::ModTip>();
    ComponentTypes::Register<VUI::DiamondPool>();
    ComponentTypes::Register<UI::AudioManager>();
    ComponentTypes::Register<UI::AudioPlayer>();
    ComponentTypes::Register<UIEffectOrder>();
    ComponentTypes::Register<Empty4Raycast>();
    ComponentTypes::Register<AnimatorCheckEnd>();
    ComponentTypes::Register<ZOdirid::PotSprite>();
    ComponentTypes::Register<RawImagePot>();
    ComponentTypes::Register<SliderColors>();
    ComponentTypes::Register<ActivePanelDialog>();
}

}  // namespace fourkitchens
