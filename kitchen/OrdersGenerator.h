#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The level's orders: built at set-up and handed out one by one. For now its set-up builds nothing.
class OrdersGenerator : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Step 7 of the level's set-up.
    void OnInit() {}
};

FK_TYPE_NAME(OrdersGenerator, "OrdersGenerator")
