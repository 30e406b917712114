/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras
 * from which the main one is picked. World points go through the object's local space to viewport
 * fractions and then to pixels; the way back reverses each step. Both directions share
 * HalfExtentsAt, so a change to the view's size there keeps them inverse to each other. The third
 * coordinate, the distance along the axis, passes through the screen steps unchanged.
 */
#include "engine/gui/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Screen.h"
#include "engine/gui/VecMath.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {
namespace {

std::vector<Handle<Camera>> enabledCameras;

void ResetCameras() { enabledCameras.clear(); }
StaticReset resetCameras{&ResetCameras};

}  // namespace

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // On a 1920 x 1080 screen the viewport (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080), the right
    // half.
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vec3 Camera::Forward() const {
    const Transform& t = Owner().GetTransform();
    // Subtracting the transformed origin cancels the object's position and leaves only its axis.
    // Scale can still stretch that axis, hence the normalization; a zero scale falls back to +z.
    Vec3 axis = t.TransformPoint({0, 0, 1}) - t.TransformPoint({0, 0, 0});
    float length = Length(axis);
    return length > 0 ? axis * (1.0f / length) : Vec3{0, 0, 1};
}

float Camera::ViewHeightAt(float distance) const {
    if (overlay_) return PixelRect().height;
    if (orthographic_) return 2 * orthographicSize_;
    // Dividing by 360 both halves the angle and turns degrees into radians: 60 degrees at distance
    // 10 gives 2 * 10 * tan(30 degrees), about 11.5 units.
    return 2 * distance * std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360);
}

// In the object's own units, which an overlay camera's scale shrinks or grows against the pixels.
Vec2 Camera::HalfExtentsAt(float distance) const {
    if (overlay_) {
        Rect pixels = PixelRect();
        Vec3 scale = Owner().GetTransform().LossyScale();
        // TransformPoint multiplies by the scale again, so dividing here keeps one world unit per
        // pixel: 800 pixels at scale 2 give a half width of 200 local units. A zero scale yields 0
        // instead of a division by zero.
        return {scale.x != 0 ? pixels.width / 2 / scale.x : 0, scale.y != 0 ? pixels.height / 2 / scale.y : 0};
    }
    float halfHeight = ViewHeightAt(distance) / 2;
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::ViewToLocal(Vec3 viewport) const {
    Vec2 half = HalfExtentsAt(viewport.z);
    // Viewport 0.5 is the middle of the view; 0 and 1 map to minus and plus the half extent.
    return {(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = Owner().GetTransform().InverseTransformPoint(world);
    Vec2 half = HalfExtentsAt(local.z);
    // A view without width, such as a perspective one at distance 0, reports the middle. Behind a
    // perspective camera the extents turn negative and the point comes out mirrored, so check the
    // sign of the third coordinate before using the other two.
    float vx = half.x != 0 ? local.x / (2 * half.x) + 0.5f : 0.5f;
    float vy = half.y != 0 ? local.y / (2 * half.y) + 0.5f : 0.5f;
    return {vx, vy, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Owner().GetTransform().TransformPoint(ViewToLocal(viewport));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect pixels = PixelRect();
    float vx = pixels.width != 0 ? (screen.x - pixels.x) / pixels.width : 0;
    float vy = pixels.height != 0 ? (screen.y - pixels.y) / pixels.height : 0;
    return {vx, vy, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera* Camera::Main() {
    // The list is in the order of enabling, so among several main cameras the one enabled first
    // wins. Handles that no longer lead to a camera are skipped.
    for (const Handle<Camera>& camera : enabledCameras)
        if (Camera* c = camera.Get(); c && c->isMain_) return c;
    return nullptr;
}

void Camera::OnEnabled() { enabledCameras.emplace_back(this); }

void Camera::OnDisabled() {
    // Also drops handles that have become empty, so they do not pile up.
    std::erase_if(enabledCameras, [this](const Handle<Camera>& c) { return c.Get() == this || !c; });
}

Ray ScreenRay(const Camera* camera, Vec2 screenPoint) {
    if (!camera) return {{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}};
    // Orthographic rays are parallel: the screen point moves only the origin, and the direction is
    // the camera's own.
    if (camera->Orthographic()) return {camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}), camera->Forward()};
    // At distance 0 every screen point of a perspective view falls on the camera's position, so a
    // near clip of 0 is replaced by a small distance.
    float near = camera->NearClip() > 0 ? camera->NearClip() : 1e-3f;
    Vec3 from = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, near});
    // The same screen point one unit deeper lies on the same line of sight, so the difference of
    // the two points gives the ray's direction.
    Vec3 further = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, near + 1});
    Vec3 direction = further - from;
    float length = Length(direction);
    return {from, length > 0 ? direction * (1 / length) : camera->Forward()};
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    return XY(camera->WorldToScreenPoint(world));
}

std::string Camera::FieldFault() const {
    // Only the first fault is reported, and an empty text means none was found. The negated
    // comparison refuses NaN as well.
    if (!(fieldOfView_ > 0 && fieldOfView_ < 180)) return "the field \"fieldOfView\" takes degrees between 0 and 180";
    if (orthographicSize_ < 0) return "the field \"orthographicSize\" takes no negative size";
    if (nearClip_ < 0) return "the field \"nearClip\" takes no negative distance";
    if (!(farClip_ > nearClip_)) return "the field \"farClip\" takes a distance beyond \"nearClip\"";
    return {};
}

void Camera::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("orthographic", &Camera::orthographic_);
    v.Field("fieldOfView", &Camera::fieldOfView_);
    v.Field("orthographicSize", &Camera::orthographicSize_);
    v.Field("nearClip", &Camera::nearClip_);
    v.Field("farClip", &Camera::farClip_);
    v.Field("depth", &Camera::depth_);
    v.Field("viewport", &Camera::viewport_);
    v.Field("isMain", &Camera::isMain_);
    v.Field("overlay", &Camera::overlay_);
}

}  // namespace engine::gui
