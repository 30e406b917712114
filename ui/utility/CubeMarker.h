#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// Marks a place in a scene; it does nothing at run time.
class CubeMarker : public engine::Component {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::CubeMarker, "OrloUtility.CubeMarker")
