#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The numbering tool of the breathing points under it (nothing runs it in play).
class RandomPoints : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Each child's point gets the child's index.
    void SetPointsIndex();
};

FK_TYPE_NAME(RandomPoints, "RandomPoints")
