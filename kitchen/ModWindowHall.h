#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

// The level scene's stack of the restaurant board, reached through Ins while the level scene is
// loaded. It carries no screens yet.
class ModWindowHall : public VUI::UIMod<ModWindowHall> {};

FK_TYPE_NAME(ModWindowHall, "ModWindowHall")
