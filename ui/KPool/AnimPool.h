#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

// The pool of the kitchen's fly-animation pictures.
class AnimPool : public VUI::UIPool {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
};

FK_TYPE_NAME(AnimPool, "AnimPool")
