/*
 * Makes the localization component types available to layout files. RegisterGameComponents calls
 * this right after the framework types, and it must run before a layout naming one of them is
 * built.
 */
#include "app/GameComponents.h"
#include "data/localization/FontCheckZht.h"
#include "data/localization/ModLocalization.h"
#include "data/localization/ShowByLang.h"
#include "data/localization/TextHelper.h"
#include "engine/layout/ComponentTypes.h"

namespace fourkitchens {

void RegisterDataComponents() {
    using engine::layout::ComponentTypes;
    ComponentTypes::Register<ModLocalization>();
    ComponentTypes::Register<ShowByLang>();
    ComponentTypes::Register<VLocalization::TextHelper>();
    ComponentTypes::Register<VUtil::FontCheckZht>();
}

}  // namespace fourkitchens
