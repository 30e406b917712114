#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

// A pool of role instances.
class RolesPool : public VUI::UIPool {};

FK_TYPE_NAME(RolesPool, "RolesPool")
