#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"

namespace OrloUtility {

// One layer's cull distance for CameraLayerCull. Written in layout files as {"Layer": 8, "Distance": 50}.
struct LayerCullData {
    std::int32_t Layer = 0;
    std::int32_t Distance = 0;
};

}  // namespace OrloUtility

template <>
struct ZOdirid::Data::Json::FieldTypeOf<OrloUtility::LayerCullData> {
    static const FieldType& Get();
};
