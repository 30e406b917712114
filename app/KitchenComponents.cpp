/*
 * Makes the kitchen's component types available to layout files, from the hall's managers and
 * boards to the dialogs shown over it. The function has no state of its own and hands only types
 * to ComponentTypes. RegisterGameComponents calls it after the framework, data, progress and UI
 * types and before the lobby's. Layouts naming these types can be built once it has run.
 */
#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "kitchen/BGDownManager.h"
#include "kitchen/BatterControl.h"
#include "kitchen/BGUpManager.h"
#include "kitchen/Comal.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/GameOverCtrl.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ModWindowHall.h"
#include "kitchen/MuffinImgSwitch.h"
#include "kitchen/MuffinStateControl.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/OrderCanvas.h"
#include "kitchen/OrderStateControl.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/RoleGenerator.h"
#include "kitchen/SwitchImgByLevel.h"
#include "kitchen/TimerImg.h"
#include "kitchen/TopBar.h"
#include "kitchen/TrayStateControl.h"
#include "kitchen/PauseDialog.h"
#include "kitchen/ExitConfirmDialog.h"
#include "kitchen/CustomerLackDialog.h"
#include "kitchen/TimeLackDialog.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/PropsHub.h"
#include "kitchen/Props.h"
#include "kitchen/OrderStateControl.h"

namespace fourkitchens {

// To add a kitchen component, include its header above and register it here. The header is needed
// because Register is instantiated with the type itself. These types are named without a
// qualifier, and since this function sits inside fourkitchens, lookup starts there before moving
// outwards; a type of the same name added to fourkitchens would be picked instead.
void RegisterKitchenComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<ModWindowHall>();
    ComponentTypes::Register<ModWindowDialog>();
    ComponentTypes::Register<TimerImg>();
    ComponentTypes::Register<DoubleClickButton>();
    ComponentTypes::Register<SwitchImgByLevel>();
    ComponentTypes::Register<MultipleAudio>();
    ComponentTypes::Register<ComalStateControl>();
    ComponentTypes::Register<Comal>();
    ComponentTypes::Register<FinishAnimCtrl>();
    ComponentTypes::Register<HallSceneManager>();
    ComponentTypes::Register<GameOverCtrl>();
    ComponentTypes::Register<FinishAnimCtrl>();
    ComponentTypes::Register<BGUpManager>();
    ComponentTypes::Register<BGDownManager>();
    ComponentTypes::Register<OrderCanvas>();
    ComponentTypes::Register<TopBar>();
    ComponentTypes::Register<OrdersGenerator>();
    ComponentTypes::Register<OrderStateControl>();
    ComponentTypes::Register<BatterControl>();
    ComponentTypes::Register<RoleGenerator>();
    ComponentTypes::Register<MuffinStateControl>();
    ComponentTypes::Register<MuffinImgSwitch>();
    ComponentTypes::Register<DrinkStateControl>();
    // Each of the four halls has a board type of its own rather than one type given a number, so a
    // layout picks the board by type name. Another hall with its own board type would need another
    // line here.
    ComponentTypes::Register<HallOneBoard>();
    ComponentTypes::Register<TrayStateControl>();
    ComponentTypes::Register<HallTwoBoard>();
    ComponentTypes::Register<HallThreeBoard>();
    ComponentTypes::Register<HallFourBoard>();
    // These dialogs are separate types as well, so a layout names the exact one it needs;
    // registering ModWindowDialog does not cover them.
    ComponentTypes::Register<PauseDialog>();
    ComponentTypes::Register<ExitConfirmDialog>();
    ComponentTypes::Register<CustomerLackDialog>();
    ComponentTypes::Register<TimeLackDialog>();
    ComponentTypes::Register<ExtraChoiceDialog>();
    ComponentTypes::Register<LevelSucceedDialog>();
    ComponentTypes::Register<LevelFailDialog>();
    ComponentTypes::Register<PropsHub>();
    ComponentTypes::Register<Props>();
    ComponentTypes::Register<OrderStateControl>();
}

}  // namespace fourkitchens
