/*
 * Fills the engine's component type registry, one call per class, with the types the boot layout
 * refers to. It creates no components itself.
 */
#include "framework/BootScene.h"

#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "engine/layout/ComponentTypes.h"
#include "framework/GameControl.h"
#include "framework/MessengerHelper.h"
#include "framework/ModController.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "progress/ModPig.h"
#include "progress/ModShop.h"
#include "progress/ModSign.h"
#include "ui/DontDestroyThis.h"

namespace framework {

// A component type newly named in the boot layout needs its own line here, and this has to run
// before that layout is built, because the layout refers to its components by registered type.
void RegisterBootComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<GameControl>();
    ComponentTypes::Register<MessengerHelper>();
    ComponentTypes::Register<DataController>();
    ComponentTypes::Register<GlobalData>();
    ComponentTypes::Register<GlobalSaveData>();
    ComponentTypes::Register<UI::ModController>();
    ComponentTypes::Register<ModAchievement>();
    ComponentTypes::Register<ModDailyTask>();
    ComponentTypes::Register<ModSign>();
    ComponentTypes::Register<ModPig>();
    ComponentTypes::Register<ModShop>();
    ComponentTypes::Register<UI::ModMenu>();
    ComponentTypes::Register<ModLocalization>();
    ComponentTypes::Register<Game::DontDestroyThis>();
}

}  // namespace framework
