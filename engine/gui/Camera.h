#pragma once

#include <array>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/gui/Rect.h"

namespace engine::gui {

// A camera looks along its object's local +z axis over its viewport (a fraction of the screen). An
// orthographic one sees a box whose height is twice the orthographic size, in world units; a
// perspective one a pyramid whose vertical opening is its field of view, so the view's height at a
// distance d is 2 d tan(fov / 2). The camera's object is not expected to be scaled.
//
// Points carry three coordinates: screen points are pixels from the screen's bottom-left, viewport
// points fractions of the viewport, and in both the third coordinate is the distance in front of
// the camera along its axis.
//
// An overlay camera is laid over the screen as the screen-overlay canvases are: it is orthographic
// with one world unit per screen pixel whatever its object's scale (its size and field of view are
// not read), and what it draws sorts with those canvases by sorting layer and order instead of
// before them. On an object that fills a screen canvas it sees the world just as those canvases do.
class Camera final : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    bool Orthographic() const { return orthographic_ || overlay_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Perspective cameras: the vertical opening in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // The height in world units of what the camera sees at a distance in front of it.
    float ViewHeightAt(float distance) const;
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance) { nearClip_ = distance; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance) { farClip_ = distance; }
    // Cameras with greater depth draw later, above the others.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The part of the screen drawn on, as fractions: (0, 0, 1, 1) is the whole screen.
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    // The viewport in screen pixels.
    Rect PixelRect() const;
    // Width over height of the pixel rectangle.
    float Aspect() const;
    bool Overlay() const { return overlay_; }
    void SetOverlay(bool overlay) { overlay_ = overlay; }
    // The main camera is the first enabled camera marked as main.
    bool IsMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }

    // How far away objects of each of the 32 layers are still drawn; 0 means up to the far clip.
    using LayerDistances = std::array<float, 32>;
    const LayerDistances& LayerCullDistances() const { return layerCullDistances_; }
    void SetLayerCullDistances(const LayerDistances& distances) { layerCullDistances_ = distances; }

    // The world direction the camera looks in.
    Vec3 Forward() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // A layout file's field of view lies between 0 and 180 degrees, its sizes and distances are not
    // negative and the far plane lies beyond the near one.
    std::string FieldFault() const;

    // The first enabled camera marked as main, or null.
    static Camera* Main();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Vec3 ViewToLocal(Vec3 viewport) const;
    // Half the view's width and height at a distance.
    Vec2 HalfExtentsAt(float distance) const;

    bool orthographic_ = true;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    float depth_ = 0;
    Rect viewport_{0, 0, 1, 1};
    bool isMain_ = false;
    bool overlay_ = false;
    LayerDistances layerCullDistances_{};
};

// A ray from a screen point into the world: through the camera (from its near plane, spreading out
// for a perspective one), or, for a null camera (a screen-overlay canvas, where world units are
// screen pixels), straight along +z.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};
Ray ScreenRay(const Camera* camera, Vec2 screenPoint);
// The screen point of a world position, through the camera or (null) as overlay pixels.
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);

}  // namespace engine::gui
