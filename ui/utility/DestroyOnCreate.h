#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// Destroys its object as soon as the object is created: for placeholders that only exist in the
// authored layout. Like every destruction, it completes at the end of the frame.
class DestroyOnCreate : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

private:
    void OnCreate() override;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::DestroyOnCreate, "OrloUtility.DestroyOnCreate")
