/*
 * Turns the LayerCull list into a table with one distance per layer and hands it to the camera on
 * the same object, once, at the start. Bias is shared by all instances and is read only then, so a
 * later change to it does not reach a camera already set up.
 */
#include "ui/utility/CameraLayerCull.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Camera.h"

namespace OrloUtility {
namespace {

constexpr float kDefaultBias = 1;

void ResetBias() { CameraLayerCull::Bias = kDefaultBias; }
// Bias is static and outlives any one component, so its return to the default is hooked into the
// engine's static reset.
engine::StaticReset resetBias{&ResetBias};

}  // namespace

float CameraLayerCull::Bias = kDefaultBias;

void CameraLayerCull::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("LayerCull", &CameraLayerCull::LayerCull); }

void CameraLayerCull::OnStart() {
    // Starts zeroed; layers that the list leaves out keep 0, which stands for the camera's far
    // clip.
    engine::gui::Camera::LayerDistances distances{};
    for (const LayerCullData& entry : LayerCull) {
        if (entry.Layer < 0 || entry.Layer >= static_cast<int>(distances.size()))
            throw std::out_of_range("CameraLayerCull on \"" + Name() + "\": the layer " + std::to_string(entry.Layer) +
                                    " is outside 0 to 31");
        // With a Bias of 1.5, a Distance of 50 becomes 75.
        distances[static_cast<std::size_t>(entry.Layer)] = Bias * static_cast<float>(entry.Distance);
    }
    engine::gui::Camera* camera = GetComponent<engine::gui::Camera>();
    if (!camera) throw std::logic_error("CameraLayerCull on \"" + Name() + "\": there is no camera on the object");
    camera->SetLayerCullDistances(distances);
}

}  // namespace OrloUtility
