#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

// The pool of the kitchen's fly-animation pictures.
class AnimPool : public VUI::UIPool {};

FK_TYPE_NAME(AnimPool, "AnimPool")
