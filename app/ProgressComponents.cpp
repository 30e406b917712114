/*
 * Makes the component types for player progress available to layout files, covering the data
 * controllers and the progress modules. RegisterGameComponents calls this after the data types;
 * the boot scene's layout names DataController, GlobalData and GlobalSaveData, so it must run
 * before that scene is built.
 */
#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "progress/ModPig.h"
#include "progress/ModShop.h"
#include "progress/ModSign.h"

namespace fourkitchens {

void RegisterProgressComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<DataController>();
    ComponentTypes::Register<GlobalData>();
    ComponentTypes::Register<GlobalSaveData>();
    ComponentTypes::Register<ModAchievement>();
    ComponentTypes::Register<ModDailyTask>();
    ComponentTypes::Register<ModSign>();
    ComponentTypes::Register<ModPig>();
    ComponentTypes::Register<ModShop>();
}

}  // namespace fourkitchens
