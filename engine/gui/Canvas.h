#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"

namespace engine::gui {

class Camera;
class LayoutRect;

enum class CanvasMode {
    ScreenOverlay,  // drawn over everything; its world units are screen pixels
    CameraSpace,    // placed in front of a camera, filling its view (overlay without a camera)
    WorldSpace,     // placed by its own transform and rectangle
};

// How a root canvas turns screen pixels into its own units. The game's screens are laid out for
// portrait at the reference resolution; Expand keeps at least that much room in both directions.
struct CanvasScaling {
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    enum class Match { WidthOrHeight, Expand, Shrink };

    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{750, 1334};
    Match match = Match::Expand;
    float matchWidthOrHeight = 0;  // WidthOrHeight: 0 follows the width, 1 the height
    float scaleFactor = 1;         // ConstantPixelSize
};

// The root of a tree of UI graphics. A root canvas (no canvas above it) in a screen mode lays its
// rectangle over the screen (or its camera's view) at its scale factor, and follows screen changes.
// A canvas inside another draws within the outer one's sorting unless it overrides sorting.
// Graphics take pointer hits only through a PointerHitTarget on their nearest canvas.
class Canvas final : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // How far in front of its camera a camera-space canvas stands.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool own) { overrideSorting_ = own; }
    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    const CanvasScaling& Scaling() const { return scaling_; }
    void SetScaling(const CanvasScaling& scaling);
    Vec2 ReferenceResolution() const { return scaling_.referenceResolution; }
    // Screen pixels per canvas unit: the root canvas's, for nested canvases too.
    float ScaleFactor() const;

    // The nearest canvas above this one, or null for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    Canvas& RootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else the
    // outer canvas's.
    Canvas& SortingCanvas() const;
    // The camera that screen points of this canvas's graphics go through; null for overlay.
    Camera* EventCamera() const;

    // Lays a root screen canvas over the screen or its camera's view; nothing for others.
    void Refresh();

    // The nearest canvas on the object or above it, or null.
    static Canvas* Of(const SceneObject& object);

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    Vec2 PixelSize() const;
    float ComputeScaleFactor(Vec2 pixels) const;
    void FitRect(LayoutRect& rect, Vec2 size, Vec3 worldPosition, Vec3 worldEuler, float worldScale);

    CanvasMode mode_ = CanvasMode::ScreenOverlay;
    Handle<Camera> camera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    std::string sortingLayer_{"Default"};
    int sortingOrder_ = 0;
    CanvasScaling scaling_;
};

}  // namespace engine::gui
