#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The level's combo meter. For now it only counts the serves that would fill it.
class BatterControl : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // A dish was served.
    void FillBatterCircle() { ++fills_; }
    int Fills() const { return fills_; }

private:
    int fills_ = 0;
};

FK_TYPE_NAME(BatterControl, "BatterControl")
