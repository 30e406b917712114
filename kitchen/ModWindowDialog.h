#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

// The level scene's dialog stack, reached through Ins while the level scene is loaded. It carries no
// screens yet.
class ModWindowDialog : public VUI::UIMod<ModWindowDialog> {};

FK_TYPE_NAME(ModWindowDialog, "ModWindowDialog")
