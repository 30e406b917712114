#include "ui/utility/LayerUtility.h"

#include <vector>

#include "engine/core/Log.h"

namespace OrloUtility {

std::int32_t LayerUtility::GetLayerIndex(std::int32_t mask) {
    // The shift is arithmetic, so a mask with bit 31 set never reads as 1.
    for (std::int32_t i = 0; i <= 32; ++i)
        if ((mask >> (i % 32)) == 1) return i;
    engine::Log::Error("获取layermask的序号时出错");
    return -1;
}

void LayerUtility::SetLayer(engine::SceneObject& object, std::int32_t mask) { object.SetLayer(GetLayerIndex(mask)); }

void LayerUtility::SetLayerRecursion(engine::SceneObject& object, std::int32_t mask) {
    SetLayerRecursionByIndex(object, GetLayerIndex(mask));
}

void LayerUtility::SetLayerRecursionByIndex(engine::SceneObject& object, std::int32_t layer) {
    object.SetLayer(layer);
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(object.Children()))
        SetLayerRecursionByIndex(*child, layer);
}

std::int32_t LayerUtility::GetLayerMaskFromIndex(std::int32_t index) {
    // The shift count is the index's low five bits, which keeps a negative index defined.
    return static_cast<std::int32_t>(1u << (index & 31));
}

}  // namespace OrloUtility
