#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Vec.h"
#include "engine/gui/Rect.h"

namespace engine {
class SceneObject;
}

namespace engine::gui {

class Camera;

enum class Axis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Bottom, Top };

// The layout rectangle of a UI scene object, placed relative to the rectangle of its parent (a
// parent without one counts as an empty rectangle at its origin).
//
// Anchors (minimum and maximum, as fractions of the parent's rectangle) mark the part of the parent
// the rectangle follows; the size is the anchors' span of the parent's size plus the size delta.
// The pivot (a fraction of the rectangle) is the point the object's transform sits on; the anchored
// position is the pivot's offset from the anchors' reference point (the anchors' span at the pivot).
//
// The object's transform stays the truth for its position: the anchored position is read from and
// written to its local position, so moving the transform moves the rectangle. When a rectangle
// changes, its children keep their anchored positions and size deltas: stretched children grow with
// it. Listeners hear of size changes once the whole change has been laid out.
class LayoutRect final : public Component {
public:
    LayoutRect();
    ~LayoutRect() override;

    // The object's layout rectangle, or null.
    static LayoutRect* Of(const SceneObject& object);
    // The object's layout rectangle, added when it has none. Children placed while it had none were
    // placed against the empty rectangle it counted as: they keep those anchored positions.
    static LayoutRect& AddTo(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the pivot.
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The lower-left corner's and the upper-right corner's offsets from their anchors; setting one
    // keeps the other.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The rectangle in the object's own space, relative to the pivot.
    Rect LocalRect() const;
    Vec2 Size() const;
    // Sets the size along one axis, keeping the anchors (the pivot stays in place).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, inset from that edge, with the given size
    // along that edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Stretches over the whole parent: anchors (0, 0) to (1, 1), pivot (0.5, 0.5), offsets zero.
    void FillParent();

    // Corners bottom-left, top-left, top-right, bottom-right, in the object's space or the world.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // The point of the rectangle's plane under a screen point, seen through the camera (null: a
    // screen-overlay canvas, whose world units are screen pixels); none when the plane is edge-on.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Camera* camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    LayoutRect* ParentLayout() const;
    // Raised after the rectangle's size changed (also through its parent or a move).
    MulticastDelegate<void()>& SizeChanged() { return sizeChanged_; }

private:
    friend void Reparent(SceneObject& object, SceneObject* parent, bool keepWorldPlacement);
    class ChangeBatch;

    Rect ParentLocalRect() const;
    Vec2 SizeIn(Rect parent) const;
    Rect RectIn(Rect parent) const;
    Vec2 AnchorReferenceIn(Rect parent) const;
    Vec2 AnchoredPositionIn(Rect parent) const;
    void PlaceIn(Rect parent, Vec2 anchoredPosition);
    // Applies a change to the settings (the callable may move the anchored position), keeping the
    // transform in step and laying out the children.
    template <class F>
    void Change(F&& mutate);
    void FollowParent(Rect oldParentRect);
    void LayOutChildren(Rect before);
    void NotifySizeChanged();
    // Runs a move to another parent, then keeps the anchored position (when asked) and lays out.
    void Relocate(bool keepAnchoredPosition, const std::function<void()>& move);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    MulticastDelegate<void()> sizeChanged_;
    // LocalRect is asked for far more often than layouts change: it is kept until any layout
    // rectangle anywhere changes (or this object moves to another parent).
    mutable Rect cachedRect_;
    mutable std::uint64_t cachedGeneration_ = 0;
    mutable const SceneObject* cachedParent_ = nullptr;
};

}  // namespace engine::gui
