#pragma once

#include "engine/core/Vec.h"

namespace engine {
class SceneObject;
}
namespace engine::gui {
class Camera;
}

namespace engine::render {

// The map from an object's local space to the points of a frame (x to the right, y downwards):
// through the object's transform, then the camera that shows it (null: an overlay canvas, whose world
// units are screen pixels). Through an orthographic camera it is affine, so four points fix it and
// depth is dropped; through a perspective camera each point is projected (the coefficients then
// hold the affine map at the object's origin, for the scale of texts).
struct FrameMapping {
    float xx = 1;  // frame x per local x
    float xy = 0;  // frame y per local x
    float yx = 0;  // frame x per local y
    float yy = 1;  // frame y per local y
    float zx = 0;  // frame x per local z
    float zy = 0;  // frame y per local z
    float x0 = 0;
    float y0 = 0;
    const SceneObject* projected = nullptr;  // set through a perspective camera
    const gui::Camera* camera = nullptr;
    float frameHeight = 0;

    static FrameMapping Of(const SceneObject& object, const gui::Camera* camera, int frameHeight);

    Vec2 operator()(Vec2 local) const {
        if (projected) return Project({local.x, local.y, 0});
        return {x0 + xx * local.x + yx * local.y, y0 + xy * local.x + yy * local.y};
    }
    Vec2 operator()(Vec3 local) const {
        if (projected) return Project(local);
        return {x0 + xx * local.x + yx * local.y + zx * local.z, y0 + xy * local.x + yy * local.y + zy * local.z};
    }
    // Frame pixels per local unit along y: the scale texts are rendered at.
    float VerticalScale() const;
    // No rotation, no shear, no mirroring: local x goes right and local y goes up by the same scale.
    bool IsUpright(float scale) const;

private:
    Vec2 Project(Vec3 local) const;
};

}  // namespace engine::render
