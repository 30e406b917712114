/*
 * Builds the map from an object's local space to frame points by sending the local origin and the
 * three unit axes through transform and camera and taking differences. For a perspective camera it
 * also keeps the object and camera, so that each point can be projected; both must outlive the
 * map.
 */
#include "engine/render/FrameMapping.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"

namespace engine::render {

FrameMapping FrameMapping::Of(const SceneObject& object, const gui::Camera* camera, int frameHeight) {
    const Transform& transform = object.GetTransform();
    auto toFrame = [&](Vec3 local) {
        Vec2 screen = gui::WorldToScreenPoint(camera, transform.TransformPoint(local));
        // Screen y grows upwards and frame y downwards: in a frame 600 high, screen y 100 lands on
        // 500.
        return Vec2{screen.x, static_cast<float>(frameHeight) - screen.y};
    };
    Vec2 origin = toFrame({0, 0, 0});
    Vec2 alongX = toFrame({1, 0, 0}) - origin;
    Vec2 alongY = toFrame({0, 1, 0}) - origin;
    Vec2 alongZ = toFrame({0, 0, 1}) - origin;
    FrameMapping map{alongX.x, alongX.y, alongY.x, alongY.y, alongZ.x, alongZ.y, origin.x, origin.y};
    if (camera && !camera->Orthographic()) {
        map.projected = &object;
        map.camera = camera;
        map.frameHeight = static_cast<float>(frameHeight);
    }
    return map;
}

Vec2 FrameMapping::Project(Vec3 local) const {
    Vec2 screen = gui::WorldToScreenPoint(camera, projected->GetTransform().TransformPoint(local));
    return {screen.x, frameHeight - screen.y};
}

// The length of local y on the frame, so rotation does not change it.
float FrameMapping::VerticalScale() const { return std::sqrt(yx * yx + yy * yy); }

bool FrameMapping::IsUpright(float scale) const {
    if (projected) return false;
    constexpr float kTolerance = 1e-4f;
    // Local up is frame down in value, so yy must be near -scale. The tolerance grows with the
    // scale: at 2 it is 0.0002.
    return std::abs(xy) <= kTolerance * scale && std::abs(yx) <= kTolerance * scale &&
           std::abs(xx - scale) <= kTolerance * scale && std::abs(yy + scale) <= kTolerance * scale;
}

}  // namespace engine::render
