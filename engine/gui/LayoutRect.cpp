/*
 * Computes rectangles from anchors, pivot and size delta relative to the parent, and keeps the
 * tree consistent when one changes. Setters that affect the rectangle go through Change, which
 * records the old state, applies the edit, moves the transform and lets the children follow
 * recursively. Rectangles whose size changed are queued, and their listeners run when the
 * outermost ChangeBatch ends. A global generation counter tells LocalRect when its cached result
 * is out of date.
 */
#include "engine/gui/LayoutRect.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Camera.h"
#include "engine/gui/RectSizeListener.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {
namespace {

// Size-change notifications wait until the outermost layout change is complete, so a listener
// never sees (or disturbs) a half laid-out tree.
struct PendingNotifications {
    int depth = 0;
    std::vector<Handle<LayoutRect>> rects;
};
PendingNotifications pending;

// Bumped by every change to any layout rectangle; a cached rectangle of an older generation is
// computed again. It only grows, so caches of an earlier engine never match.
std::uint64_t generation = 1;

void ResetPending() { pending = PendingNotifications{}; }
StaticReset resetPending{&ResetPending};

float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Scope guard for a layout change. Batches nest, and only the destructor that brings the depth
// back to 0 sends the notifications.
class LayoutRect::ChangeBatch {
public:
    ChangeBatch() { ++pending.depth; }
    ~ChangeBatch() {
        if (--pending.depth > 0) return;
        ++pending.depth;  // notifications caused by listeners join this flush
        // Listeners may change layouts and append to the list during this loop, so it goes by
        // index, reads the size anew and copies the handle. A rectangle destroyed meanwhile yields
        // null and is skipped.
        for (std::size_t i = 0; i < pending.rects.size(); ++i) {
            Handle<LayoutRect> rect = pending.rects[i];
            if (LayoutRect* r = rect.Get()) r->NotifySizeChanged();
        }
        pending.rects.clear();
        --pending.depth;
    }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;
};

// A new or destroyed rectangle changes what its children resolve against, so cached rectangles
// must expire.
LayoutRect::LayoutRect() { ++generation; }

LayoutRect::~LayoutRect() { ++generation; }

LayoutRect* LayoutRect::Of(const SceneObject& object) { return object.GetComponent<LayoutRect>(); }

LayoutRect& LayoutRect::AddTo(SceneObject& object) {
    if (LayoutRect* rect = Of(object)) return *rect;
    ChangeBatch batch;
    auto* rect = object.AddComponent<LayoutRect>();
    // Until now the children had no parent rectangle and were laid out against an empty one, so
    // that is the state they follow from.
    rect->LayOutChildren(Rect{});
    return *rect;
}

LayoutRect* LayoutRect::ParentLayout() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<LayoutRect>() : nullptr;
}

Rect LayoutRect::ParentLocalRect() const {
    const LayoutRect* parent = ParentLayout();
    return parent ? parent->LocalRect() : Rect{};
}

// The anchors' share of the parent plus the delta: a parent 800 wide, anchors at 0.25 and 0.75 and
// a delta of -20 give 380.
Vec2 LayoutRect::SizeIn(Rect parent) const { return Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_; }

// The origin is the pivot, so a width of 100 with a pivot of 0.5 spans -50 to 50.
Rect LayoutRect::RectIn(Rect parent) const {
    Vec2 size = SizeIn(parent);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 LayoutRect::AnchorReferenceIn(Rect parent) const {
    Vec2 reference = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Scale(parent.Size(), reference);
}

// The anchored position is not stored but derived from the transform, so it is only right when
// measured against the parent rectangle the object was last placed in.
Vec2 LayoutRect::AnchoredPositionIn(Rect parent) const {
    return XY(Owner().GetTransform().LocalPosition()) - AnchorReferenceIn(parent);
}

void LayoutRect::PlaceIn(Rect parent, Vec2 anchoredPosition) {
    Transform& transform = Owner().GetTransform();
    Vec3 local = transform.LocalPosition();
    Vec2 xy = AnchorReferenceIn(parent) + anchoredPosition;
    transform.SetLocalPosition({xy.x, xy.y, local.z});
}

// The anchored position and old rectangle must be read before the edit, since both depend on the
// fields it changes. The edit may alter the anchored position through its argument; otherwise it
// is kept and the transform moves to suit the new anchors. The generation rises before
// LayOutChildren, which would otherwise read the old cached rectangle.
template <class F>
void LayoutRect::Change(F&& mutate) {
    ChangeBatch batch;
    Rect parent = ParentLocalRect();
    Vec2 anchored = AnchoredPositionIn(parent);
    Rect before = RectIn(parent);
    mutate(anchored);
    ++generation;
    PlaceIn(parent, anchored);
    LayOutChildren(before);
}

void LayoutRect::LayOutChildren(Rect before) {
    Rect after = LocalRect();
    // An unchanged rectangle ends the recursion, as nothing below it can be affected.
    if (after == before) return;
    std::vector<SceneObject*> children = Owner().Children();
    for (SceneObject* child : children)
        if (LayoutRect* rect = child->GetComponent<LayoutRect>()) rect->FollowParent(before);
    // A pivot change shifts the rectangle without resizing it: the children follow but no
    // notification is queued. Children are queued before their parent.
    if (after.Size() != before.Size()) pending.rects.emplace_back(this);
}

// The transform still reflects the old parent rectangle, so the position is measured there and
// reapplied in the new one. A child anchored to the right at -10 sits at 40 in a parent spanning
// -50 to 50 and moves to 90 when it spans -100 to 100.
void LayoutRect::FollowParent(Rect oldParentRect) {
    Vec2 anchored = AnchoredPositionIn(oldParentRect);
    Rect before = RectIn(oldParentRect);
    PlaceIn(ParentLocalRect(), anchored);
    LayOutChildren(before);
}

void LayoutRect::Relocate(bool keepAnchoredPosition, const std::function<void()>& move) {
    ChangeBatch batch;
    Rect before = LocalRect();
    Vec2 anchored = AnchoredPosition();
    move();
    ++generation;
    // Without this the local position stays as the move left it, and the anchored position follows
    // from the new parent.
    if (keepAnchoredPosition) PlaceIn(ParentLocalRect(), anchored);
    LayOutChildren(before);
}

void LayoutRect::NotifySizeChanged() {
    // Each call is guarded separately, so a throwing listener does not keep the others from being
    // told.
    auto guarded = [this](auto&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("Error in OnRectSizeChanged of \"" + Name() + "\": " + error.what());
        }
    };
    guarded([this] { sizeChanged_.Invoke(); });
    for (Component* component : Owner().Components()) {
        auto* listener = dynamic_cast<RectSizeListener*>(component);
        if (listener && component->IsActiveAndEnabled()) guarded([listener] { listener->OnRectSizeChanged(); });
    }
}

void LayoutRect::SetAnchorMin(Vec2 anchor) {
    Change([&](Vec2&) { anchorMin_ = anchor; });
}

void LayoutRect::SetAnchorMax(Vec2 anchor) {
    Change([&](Vec2&) { anchorMax_ = anchor; });
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    Change([&](Vec2&) {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void LayoutRect::SetPivot(Vec2 pivot) {
    Change([&](Vec2&) { pivot_ = pivot; });
}

Vec2 LayoutRect::AnchoredPosition() const { return AnchoredPositionIn(ParentLocalRect()); }

// Needs no batch or new generation: the rectangle is relative to the pivot and does not depend on
// where the object sits.
void LayoutRect::SetAnchoredPosition(Vec2 position) { PlaceIn(ParentLocalRect(), position); }

void LayoutRect::SetSizeDelta(Vec2 sizeDelta) {
    Change([&](Vec2&) { sizeDelta_ = sizeDelta; });
}

Vec2 LayoutRect::OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta_, pivot_); }

Vec2 LayoutRect::OffsetMax() const { return AnchoredPosition() + Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower-left edges while the upper-right ones stay. With a pivot of 0.5, raising the
// offset by 10 cuts a delta of 100 to 90 and moves the anchored position by 5.
void LayoutRect::SetOffsetMin(Vec2 offset) {
    Change([&](Vec2& anchored) {
        Vec2 shift = offset - (anchored - Scale(sizeDelta_, pivot_));
        sizeDelta_ = sizeDelta_ - shift;
        anchored = anchored + Scale(shift, Vec2{1, 1} - pivot_);
    });
}

void LayoutRect::SetOffsetMax(Vec2 offset) {
    Change([&](Vec2& anchored) {
        Vec2 shift = offset - (anchored + Scale(sizeDelta_, Vec2{1, 1} - pivot_));
        sizeDelta_ = sizeDelta_ + shift;
        // The shift is weighted by the pivot itself here, which keeps the minimum offset in place.
        anchored = anchored + Scale(shift, pivot_);
    });
}

Rect LayoutRect::LocalRect() const {
    const SceneObject* parent = Owner().Parent();
    // The parent is compared too, so a change of parent is noticed even if the generation has not
    // moved.
    if (cachedGeneration_ != generation || cachedParent_ != parent) {
        cachedRect_ = RectIn(ParentLocalRect());
        cachedGeneration_ = generation;
        cachedParent_ = parent;
    }
    return cachedRect_;
}

Vec2 LayoutRect::Size() const { return SizeIn(ParentLocalRect()); }

void LayoutRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = axis == Axis::Horizontal ? 0 : 1;
    Vec2 parentSize = ParentLocalRect().Size();
    Vec2 span = anchorMax_ - anchorMin_;
    // Solves SizeIn for the delta: a size of 300 in a parent 800 wide with anchors half the width
    // apart needs -100.
    Change([&](Vec2&) { AxisOf(sizeDelta_, a) = size - AxisOf(parentSize, a) * AxisOf(span, a); });
}

void LayoutRect::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int a = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
    bool farEdge = edge == RectEdge::Right || edge == RectEdge::Top;
    Change([&](Vec2& anchored) {
        float anchor = farEdge ? 1.0f : 0.0f;
        AxisOf(anchorMin_, a) = anchor;
        AxisOf(anchorMax_, a) = anchor;
        AxisOf(sizeDelta_, a) = size;
        float pivot = AxisOf(pivot_, a);
        // Converts the inset into a pivot position. For the right edge, an inset of 10, a size of
        // 100 and a pivot of 0.5 give -60, which puts the edge at -10.
        AxisOf(anchored, a) = farEdge ? -inset - size * (1 - pivot) : inset + size * pivot;
    });
}

void LayoutRect::FillParent() {
    Change([&](Vec2& anchored) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        pivot_ = {0.5f, 0.5f};
        sizeDelta_ = {0, 0};
        anchored = {0, 0};
    });
}

std::array<Vec3, 4> LayoutRect::LocalCorners() const {
    Rect r = LocalRect();
    return {Vec3{r.XMin(), r.YMin(), 0}, Vec3{r.XMin(), r.YMax(), 0}, Vec3{r.XMax(), r.YMax(), 0},
            Vec3{r.XMax(), r.YMin(), 0}};
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
    std::array<Vec3, 4> corners = LocalCorners();
    const Transform& transform = Owner().GetTransform();
    for (Vec3& corner : corners) corner = transform.TransformPoint(corner);
    return corners;
}

// Intersects the screen ray with the rectangle's plane. The normal need not have unit length,
// because it appears in both dot products and cancels out. A ray parallel to the plane gives no
// point.
std::optional<Vec3> LayoutRect::ScreenToWorld(Vec2 screenPoint, const Camera* camera) const {
    const Transform& transform = Owner().GetTransform();
    Vec3 origin = transform.TransformPoint({0, 0, 0});
    Vec3 normal = transform.TransformPoint({0, 0, 1}) - origin;
    Ray ray = ScreenRay(camera, screenPoint);
    float facing = Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-12f) return std::nullopt;
    float t = Dot(origin - ray.origin, normal) / facing;
    return ray.origin + ray.direction * t;
}

std::optional<Vec2> LayoutRect::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    std::optional<Vec3> world = ScreenToWorld(screenPoint, camera);
    if (!world) return std::nullopt;
    return XY(Owner().GetTransform().InverseTransformPoint(*world));
}

// Tested in local space, so the object's rotation and scale are accounted for.
bool LayoutRect::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    std::optional<Vec2> local = ScreenToLocal(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

}  // namespace engine::gui
