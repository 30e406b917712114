#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"

namespace fourkitchens {

void RegisterLobbyComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<LobbyUIMod>();
    ComponentTypes::Register<UI::AudioManager>();
    ComponentTypes::Register<UI::AudioPlayer>();
}

}  // namespace fourkitchens
