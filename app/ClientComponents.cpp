#include "app/GameComponents.h"
#include "client/GameClient/Client.h"
#include "client/GameClient/NativeBackPress.h"
#include "client/ModAd.h"
#include "client/ModMenu.h"
#include "client/UI/RAZavoUI.h"
#include "engine/layout/ComponentTypes.h"

namespace fourkitchens {

void RegisterClientComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<GameClient::Client>();
    ComponentTypes::Register<GameClient::NativeBackPress>();
    ComponentTypes::Register<UI::ModMenu>();
    ComponentTypes::Register<ModAd>();
    ComponentTypes::Register<UI::RAZavoUI>();
}

}  // namespace fourkitchens
