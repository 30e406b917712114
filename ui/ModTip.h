#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

namespace UI {

// The stack of the toast, which is only spawned through the pool.
class ModTip : public VUI::UIMod<ModTip> {};

}  // namespace UI

FK_TYPE_NAME(UI::ModTip, "UI.ModTip")
