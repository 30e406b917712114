#include "app/GameComponents.h"

#include "engine/layout/ComponentTypes.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ModWindowHall.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "ui/DiamondPool.h"
#include "ui/ModTip.h"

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
}

}  // namespace fourkitchens
