#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

// The pool of the order panels and their dish icons.
class OrderBasePool : public VUI::UIPool {};

FK_TYPE_NAME(OrderBasePool, "OrderBasePool")
