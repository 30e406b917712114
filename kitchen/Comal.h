#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// A component boards may carry beside their griddles; it does nothing.
class Comal : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void CheckArray() {}
};

FK_TYPE_NAME(Comal, "Comal")
