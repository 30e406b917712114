/*
 * Makes the client subsystem's component types known to the layout system, so that layout files
 * can name them. The registering function takes no input and is reached through
 * RegisterGameComponents, after the other subsystems have registered theirs. It has to run before
 * a layout that names one of these types is built.
 */
#include "app/GameComponents.h"
#include "client/GameClient/Client.h"
#include "client/GameClient/NativeBackPress.h"
#include "client/ModAd.h"
#include "client/ModMenu.h"
#include "client/OppoMoreGame.h"
#include "client/SNSButton.h"
#include "client/ShowByNetConfig.h"
#include "client/UI/DorviAdDialog.h"
#include "client/UI/EvaluateDialog.h"
#include "client/UI/FreeDiamond.h"
#include "client/UI/QRCodeDialog.h"
#include "client/UI/RAZavoUI.h"
#include "client/UI/WatchAdDialog.h"
#include "client/VUtil/SNSButtonSet.h"
#include "engine/layout/ComponentTypes.h"

namespace fourkitchens {

// A new client component needs both its header above and a line here: Register takes the type as a
// template argument. The UI, GameClient and VUtil qualifiers are namespaces outside fourkitchens,
// and the unqualified types are found outside it too.
void RegisterClientComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<GameClient::Client>();
    ComponentTypes::Register<GameClient::NativeBackPress>();
    ComponentTypes::Register<UI::ModMenu>();
    ComponentTypes::Register<ModAd>();
    ComponentTypes::Register<UI::RAZavoUI>();
    ComponentTypes::Register<UI::WatchAdDialog>();
    ComponentTypes::Register<UI::FreeDiamond>();
    ComponentTypes::Register<UI::EvaluateDialog>();
    ComponentTypes::Register<UI::QRCodeDialog>();
    ComponentTypes::Register<ShowByNetConfig>();
    ComponentTypes::Register<SNSButton>();
    ComponentTypes::Register<VUtil::SNSButtonSet>();
    ComponentTypes::Register<OppoMoreGame>();
    ComponentTypes::Register<UI::DorviAdDialog>();
}

}  // namespace fourkitchens
