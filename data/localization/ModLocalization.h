#pragma once

#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

// The language component of the boot scene. It chooses the language once the localization lands;
// until then it holds its place in the boot scene and does nothing.
class ModLocalization : public engine::Behaviour {};

FK_TYPE_NAME(ModLocalization, "ModLocalization")
