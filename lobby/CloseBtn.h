#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// Closes the top screen of the level's dialog stack; bound to the button on its own object.
class CloseBtn : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void OnThisBtnClick();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(CloseBtn, "CloseBtn")
