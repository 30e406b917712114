#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// Combines its object's hierarchy for static batched drawing before its first frame.
class StaticBatchThis : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

private:
    void OnStart() override;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::StaticBatchThis, "OrloUtility.StaticBatchThis")
