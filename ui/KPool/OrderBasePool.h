#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

// The pool of an order panel's dish icons.
class OrderBasePool : public VUI::UIPool {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
};

FK_TYPE_NAME(OrderBasePool, "OrderBasePool")
