#pragma once

#include <functional>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"

// The level's flights of dishes, food and icons. For now it flies nothing: a burnt food's flight to
// the bin only takes its time.
class FinishAnimCtrl : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // A copy of the burnt food into restaurant hallIndex's bin; OnFinish runs when it lands, 0.25 s
    // of game time later.
    void DoCopyAnim(engine::SceneObject& template_, int hallIndex, std::function<void()> OnFinish);
};

FK_TYPE_NAME(FinishAnimCtrl, "FinishAnimCtrl")
