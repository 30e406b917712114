/*
 * Fits a root canvas to the screen or to its camera's view, and answers which canvas in a tree
 * sets sorting, scale and event camera. The setters and enabling lead to Refresh, which computes
 * the scale factor from the pixel size and has FitRect size and place the rectangle. World-space
 * and nested canvases are left where they are. Scale and event camera are read from the root, so a
 * nested canvas's own mode and scaling do not count.
 */
#include "engine/gui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "engine/gui/WorldPlacement.h"
#include "engine/layout/ObjectReferenceType.h"

ENGINE_ENUM_FIELD(engine::gui::CanvasMode, "CanvasMode", {"ScreenOverlay", engine::gui::CanvasMode::ScreenOverlay},
                  {"CameraSpace", engine::gui::CanvasMode::CameraSpace}, {"WorldSpace", engine::gui::CanvasMode::WorldSpace})

namespace engine::gui {

void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    Refresh();
}

Camera* Canvas::WorldCamera() const { return camera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Refresh();
}

void Canvas::SetScaling(const CanvasScaling& scaling) {
    scaling_ = scaling;
    Refresh();
}

Canvas* Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

Canvas* Canvas::ParentCanvas() const {
    // The search starts above this canvas's own object, so it cannot return this canvas; the loops
    // that climb the tree rely on that to end.
    SceneObject* parent = Owner().Parent();
    return parent ? Of(*parent) : nullptr;
}

// Canvases are engine objects: asking a canvas about its tree does not make the tree const.
Canvas& Canvas::RootCanvas() const {
    Canvas* canvas = const_cast<Canvas*>(this);
    while (Canvas* outer = canvas->ParentCanvas()) canvas = outer;
    return *canvas;
}

Canvas& Canvas::SortingCanvas() const {
    Canvas* canvas = const_cast<Canvas*>(this);
    // Stops at the nearest canvas that overrides sorting, which may be this one, or else at the
    // root.
    while (!canvas->overrideSorting_) {
        Canvas* outer = canvas->ParentCanvas();
        if (!outer) break;
        canvas = outer;
    }
    return *canvas;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.mode_) {
        case CanvasMode::ScreenOverlay: return nullptr;
        // Null when no camera is set; such a canvas is then treated as a screen overlay, as
        // Refresh also places it.
        case CanvasMode::CameraSpace: return root.camera_.Get();
        case CanvasMode::WorldSpace: return root.camera_ ? root.camera_.Get() : Camera::Main();
    }
    return nullptr;
}

Vec2 Canvas::PixelSize() const {
    if (mode_ == CanvasMode::CameraSpace && camera_) return camera_->PixelRect().Size();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ComputeScaleFactor(Vec2 pixels) const {
    if (scaling_.mode == CanvasScaling::Mode::ConstantPixelSize) return scaling_.scaleFactor;
    Vec2 reference = scaling_.referenceResolution;
    // Without a positive size on both sides the ratios, and the logarithms below, would have no
    // usable value.
    if (reference.x <= 0 || reference.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return 1;
    float byWidth = pixels.x / reference.x;
    float byHeight = pixels.y / reference.y;
    switch (scaling_.match) {
        // With a reference of 1920 x 1080 and 960 x 1080 pixels the ratios are 0.5 and 1. Expand
        // takes 0.5, so the whole reference area still fits; Shrink takes 1, so the canvas is
        // never larger than the reference.
        case CanvasScaling::Match::Expand: return std::min(byWidth, byHeight);
        case CanvasScaling::Match::Shrink: return std::max(byWidth, byHeight);
        case CanvasScaling::Match::WidthOrHeight: {
            // Blending in log space keeps halfway between a 2x and a 0.5x scale at 1x.
            float t = std::clamp(scaling_.matchWidthOrHeight, 0.0f, 1.0f);
            // For ratios 0.5 and 1 with t = 0.5 this is 2 to the power -0.5, about 0.71; t = 0
            // follows the width alone and t = 1 the height alone.
            return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
        }
    }
    return 1;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.mode_ == CanvasMode::WorldSpace) return 1;
    return root.ComputeScaleFactor(root.PixelSize());
}

void Canvas::FitRect(LayoutRect& rect, Vec2 size, Vec3 worldPosition, Vec3 worldEuler, float worldScale) {
    // Each property is written only when it differs, so a repeated Refresh with the same values
    // does not call these setters again.
    if (rect.AnchorMin() != Vec2{} || rect.AnchorMax() != Vec2{}) rect.SetAnchors({}, {});
    // The pivot sits in the middle because the callers pass the center of the canvas as its world
    // position.
    if (rect.Pivot() != Vec2{0.5f, 0.5f}) rect.SetPivot({0.5f, 0.5f});
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    WorldPlacement{worldPosition, worldEuler, {worldScale, worldScale, 1}}.ApplyTo(Owner());
}

void Canvas::Refresh() {
    // Setters may be called at any time; while the canvas is disabled they only store the value,
    // and OnEnabled applies it later.
    if (!IsActiveAndEnabled() || mode_ == CanvasMode::WorldSpace || !IsRoot()) return;
    LayoutRect* rect = GetComponent<LayoutRect>();
    if (!rect) return;
    float factor = ScaleFactor();
    // The size is divided by the factor below, so a factor of 0 or less leaves the rectangle as it
    // was.
    if (factor <= 0) return;
    Camera* camera = mode_ == CanvasMode::CameraSpace ? camera_.Get() : nullptr;
    if (!camera) {
        Vec2 pixels = PixelSize();
        // At 1920 x 1080 pixels and factor 2 the rectangle is 960 x 540 units, scaled by 2 and
        // centered on (960, 540), so one world unit is one pixel.
        FitRect(*rect, pixels * (1 / factor), {pixels.x * 0.5f, pixels.y * 0.5f, 0}, {}, factor);
        return;
    }
    Rect pixels = camera->PixelRect();
    // An orthographic size of 5 on 1000 pixels gives 10 / 1000 = 0.01 units per pixel. With factor
    // 2 the rectangle is 500 units high at scale 0.02, which is 10 world units and fills the view
    // at the plane distance.
    float unitsPerPixel = pixels.height > 0 ? camera->ViewHeightAt(planeDistance_) / pixels.height : 1;
    WorldPlacement view = WorldPlacement::Of(camera->Owner());
    Vec3 center = camera->Owner().GetTransform().TransformPoint({0, 0, planeDistance_});
    // Taking over the camera's rotation keeps the canvas parallel to the view plane. The placement
    // is computed once here, so it does not follow a camera that moves until the next Refresh.
    FitRect(*rect, pixels.Size() * (1 / factor), center, view.eulerAngles, unitsPerPixel * factor);
}

void Canvas::OnCreate() {
    // Paired with Untrack in OnDestroyed, so a disabled canvas stays tracked.
    GuiFrame::Track(*this);
    LayoutRect::AddTo(Owner());
}

void Canvas::OnEnabled() { Refresh(); }

void Canvas::OnDestroyed() { GuiFrame::Untrack(*this); }

void Canvas::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    // These bind straight to the members and bypass the setters, so no Refresh runs here; enabling
    // the canvas applies the values.
    v.Field("mode", &Canvas::mode_);
    v.Field("camera", &Canvas::camera_);
    v.Field("planeDistance", &Canvas::planeDistance_);
    v.Field("overrideSorting", &Canvas::overrideSorting_);
    v.Field("sortingLayer", &Canvas::sortingLayer_);
    v.Field("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace engine::gui
