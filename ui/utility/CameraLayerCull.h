#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"
#include "ui/utility/LayerCullData.h"

namespace OrloUtility {

// Gives the camera on its object a cull distance per layer, so small objects of far layers are not
// drawn. Layers not listed are drawn up to the camera's far clip.
class CameraLayerCull : public Singleton<CameraLayerCull> {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Later entries for one layer win. A layer outside 0 to 31 throws std::out_of_range before
    // the camera is changed.
    std::vector<LayerCullData> LayerCull;
    // Scales every distance.
    static float Bias;

private:
    void OnStart() override;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::CameraLayerCull, "OrloUtility.CameraLayerCull")
