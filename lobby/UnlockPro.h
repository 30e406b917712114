#pragma once

#include <array>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// A restaurant's progress widget on the main board. For now it holds only its restaurant and the
// star totals that open each restaurant.
class UnlockPro : public engine::Behaviour {
public:
    int hallIndex = 1;
    // Stars needed to open restaurants 1 … 4.
    std::array<int, 4> hallUnlockNum{0, 30, 60, 120};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("hallIndex", &UnlockPro::hallIndex); }
};

FK_TYPE_NAME(UnlockPro, "UnlockPro")
