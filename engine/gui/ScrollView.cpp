/*
 * Scrolls a content rectangle inside a viewport by dragging, gliding and springing back. A drag
 * records the pointer and the content pivot in viewport space, and each drag event moves the
 * content to match. OnAfterUpdate then carries on from velocity_ once the drag ends, and reports
 * position changes to listeners. Bounds, offsets and deltas are all in the viewport's local space,
 * and MoveContent converts them to the content's parent. Motion runs on unscaled time.
 */
#include "engine/gui/ScrollView.h"

#include <cmath>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/VecMath.h"
#include "engine/layout/ObjectReferenceType.h"

ENGINE_ENUM_FIELD(engine::gui::ScrollView::Movement, "ScrollView.Movement",
                  {"Unrestricted", engine::gui::ScrollView::Movement::Unrestricted},
                  {"Elastic", engine::gui::ScrollView::Movement::Elastic},
                  {"Clamped", engine::gui::ScrollView::Movement::Clamped})

namespace engine::gui {
namespace {

float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an overshoot shows: less and less of it the further it goes, never more than the view.
float RubberBand(float overshoot, float viewSize) {
    // An empty view shows no overshoot, which also keeps the division below from a zero divisor.
    if (viewSize <= 0) return 0;
    // An overshoot of 100 in a view of 200 shows about 43: 100 * 0.55 / 200 + 1 = 1.275, and (1 -
    // 1 / 1.275) * 200 = 43.1.
    float shown = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -shown : shown;
}

// A critically damped spring towards the target, taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for any positive step, so
    // long frames don't make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

LayoutRect* ScrollView::Content() const { return content_.Get(); }

void ScrollView::SetContent(LayoutRect* content) {
    content_ = content;
    // Taking the new content's position as the previous one keeps the swap itself from being
    // reported as a scroll.
    previousPosition_ = ContentPivotInView();
}

LayoutRect* ScrollView::Viewport() const {
    if (LayoutRect* viewport = viewport_.Get()) return viewport;
    return GetComponent<LayoutRect>();
}

void ScrollView::SetViewport(LayoutRect* viewport) {
    viewport_ = viewport;
    if (IsActiveAndEnabled()) ApplyClip();
}

void ScrollView::SetClipsContent(bool clips) {
    clipsContent_ = clips;
    ApplyClip();
}

void ScrollView::ApplyClip() {
    LayoutRect* viewport = Viewport();
    if (!viewport) return;
    auto* mask = viewport->GetComponent<RectClipMask>();
    if (!mask) {
        // A mask is added only when clipping is wanted. One that exists already is switched on or
        // off, not removed.
        if (!clipsContent_) return;
        mask = viewport->Owner().AddComponent<RectClipMask>();
    }
    mask->SetEnabled(clipsContent_);
}

void ScrollView::OnEnabled() { ApplyClip(); }

Vec2 ScrollView::EnabledOnly(Vec2 v) const { return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0}; }

Rect ScrollView::ViewBounds() const {
    LayoutRect* viewport = Viewport();
    return viewport ? viewport->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
    LayoutRect* content = content_.Get();
    LayoutRect* viewport = Viewport();
    if (!content || !viewport) return {};
    const Transform& view = viewport->Owner().GetTransform();
    Vec2 min{1e30f, 1e30f};
    Vec2 max{-1e30f, -1e30f};
    for (Vec3 corner : content->WorldCorners()) {
        Vec2 p = XY(view.InverseTransformPoint(corner));
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vec2 viewSize = ViewBounds().Size();
    Vec2 pivot = content->Pivot();
    // Content smaller than the view counts as filling it, with the spare room shared out by the
    // pivot. For a view 300 high and content 100 high with pivot y 1, the excess of 200 all goes
    // below, so the content rests against the top edge.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = AxisOf(viewSize, axis) - (AxisOf(max, axis) - AxisOf(min, axis));
        if (excess <= 0) continue;
        AxisOf(min, axis) -= excess * AxisOf(pivot, axis);
        AxisOf(max, axis) += excess * (1 - AxisOf(pivot, axis));
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

Vec2 ScrollView::ContentPivotInView() const {
    LayoutRect* content = content_.Get();
    LayoutRect* viewport = Viewport();
    if (!content || !viewport) return {};
    return XY(viewport->Owner().GetTransform().InverseTransformPoint(content->Owner().GetTransform().Position()));
}

Vec2 ScrollView::OffsetToFit(Vec2 delta) const {
    // Unrestricted content needs no correction. For the other modes the result is what must be
    // added to delta to close a gap at an edge.
    if (movement_ == Movement::Unrestricted) return {};
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    Vec2 min = content.Min() + delta;
    Vec2 max = content.Max() + delta;
    Vec2 offset;
    if (horizontal_) {
        // For a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap of 20 on
        // the left, so the offset is -20.
        if (min.x > view.XMin()) {
            offset.x = view.XMin() - min.x;
        } else if (max.x < view.XMax()) {
            offset.x = view.XMax() - max.x;
        }
    }
    if (vertical_) {
        if (max.y < view.YMax()) {
            offset.y = view.YMax() - max.y;
        } else if (min.y > view.YMin()) {
            offset.y = view.YMin() - min.y;
        }
    }
    return offset;
}

void ScrollView::MoveContent(Vec2 viewDelta) {
    LayoutRect* content = content_.Get();
    LayoutRect* viewport = Viewport();
    if (!content || !viewport) return;
    viewDelta = EnabledOnly(viewDelta);
    if (viewDelta == Vec2{}) return;
    const Transform& view = viewport->Owner().GetTransform();
    // Converting two points and subtracting cancels the parent's position, leaving the delta
    // turned and scaled into the parent's space.
    Vec3 from = view.TransformPoint({0, 0, 0});
    Vec3 to = view.TransformPoint({viewDelta.x, viewDelta.y, 0});
    Transform& moved = content->Owner().GetTransform();
    const SceneObject* parent = content->Owner().Parent();
    Vec3 delta = parent ? parent->GetTransform().InverseTransformPoint(to) -
                              parent->GetTransform().InverseTransformPoint(from)
                        : to - from;
    // The z of the content stays as it was.
    moved.SetLocalPosition(moved.LocalPosition() + Vec3{delta.x, delta.y, 0});
}

Vec2 ScrollView::ContentPosition() const {
    LayoutRect* content = content_.Get();
    return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (LayoutRect* content = content_.Get()) content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedOnAxis(int axis) const {
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    float viewMin = AxisOf(view.Min(), axis);
    float contentMin = AxisOf(content.Min(), axis);
    float room = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
    // Without room to scroll the division has no meaning, so the answer is one end or the other.
    if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view's minimum at 0, the content's at -50 and a room of 200, this is 0.25. So 0 is
    // the left or bottom end and 1 the right or top end.
    return (viewMin - contentMin) / room;
}

void ScrollView::SetNormalizedOnAxis(int axis, float position) {
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    float room = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
    // The inverse of NormalizedOnAxis: 0.25 of a room of 200 puts the content's minimum 50 below
    // the view's. A position outside 0 to 1 isn't clamped here.
    float wantedMin = AxisOf(view.Min(), axis) - position * room;
    Vec2 delta;
    AxisOf(delta, axis) = wantedMin - AxisOf(content.Min(), axis);
    MoveContent(delta);
}

Vec2 ScrollView::NormalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

float ScrollView::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollView::SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(0, position); }
float ScrollView::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollView::SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(1, position); }

void ScrollView::OnBeginDrag(PointerEventData& pointer) {
    LayoutRect* viewport = Viewport();
    if (!IsActiveAndEnabled() || !viewport || !content_) return;
    // From the press position, so the content stays under the pointer from the start.
    std::optional<Vec2> cursor = viewport->ScreenToLocal(pointer.pressPosition, pointer.pressHit.eventCamera.Get());
    if (!cursor) return;
    // Taking hold of the content ends any glide still running.
    velocity_ = {};
    cursorStart_ = *cursor;
    contentStart_ = ContentPivotInView();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& pointer) {
    LayoutRect* viewport = Viewport();
    if (!dragging_ || !IsActiveAndEnabled() || !viewport) return;
    // The camera of the press is used again, so this point and cursorStart_ are comparable.
    std::optional<Vec2> cursor = viewport->ScreenToLocal(pointer.position, pointer.pressHit.eventCamera.Get());
    if (!cursor) return;
    // Measured from the start of the drag, not from the last event, so a correction at the edge
    // doesn't add up over the drag.
    Vec2 wanted = contentStart_ + (*cursor - cursorStart_);
    Vec2 delta = EnabledOnly(wanted - ContentPivotInView());
    Vec2 offset = OffsetToFit(delta);
    if (movement_ == Movement::Clamped) {
        delta = delta + offset;
    } else if (movement_ == Movement::Elastic) {
        Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            float o = AxisOf(offset, axis);
            // Adding o alone would stop at the edge; taking off the rubber band leaves part of the
            // overshoot showing. With o = -100 and a view of 200, delta changes by about -57 and
            // the content stays 43 past the edge.
            if (o != 0) AxisOf(delta, axis) += o - RubberBand(o, AxisOf(viewSize, axis));
        }
    }
    MoveContent(delta);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnDisabled() {
    // Later drag events are ignored until a new drag begins, even if the view is enabled again
    // meanwhile.
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::OnAfterUpdate() {
    if (!content_) return;
    float dt = Time::UnscaledDeltaTime();
    // Also protects the division by dt below.
    if (dt <= 0) return;
    Vec2 position = ContentPivotInView();
    Vec2 offset = OffsetToFit({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 target = position;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = AxisOf(velocity_, axis);
            float o = AxisOf(offset, axis);
            if (movement_ == Movement::Elastic && o != 0) {
                // The spring aims at the position that closes the gap and updates velocity_
                // through v, so it carries on smoothly from a glide or a release.
                AxisOf(target, axis) = SmoothDamp(AxisOf(position, axis), AxisOf(position, axis) + o, v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The rate is the share of the velocity left after one second, whatever the frame
                // rate: at 0.25, half is left after 0.5 seconds.
                v *= std::pow(decelerationRate_, dt);
                // Cutting slow motion to zero ends the glide, which would otherwise only fade.
                if (std::fabs(v) < 1) v = 0;
                AxisOf(target, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        Vec2 delta = target - position;
        // The offset is measured with the delta applied, so the step ends at the edge and not
        // beyond it.
        if (movement_ == Movement::Clamped) delta = delta + OffsetToFit(delta);
        MoveContent(delta);
    }
    Vec2 now = ContentPivotInView();
    // Blends in the measured speed while dragging, so one jerky frame doesn't decide the glide
    // after release. A frame of 0.02 seconds takes over 0.2 of the new speed, and from 0.1 seconds
    // on all of it.
    if (dragging_ && inertia_) velocity_ = Lerp(velocity_, (now - previousPosition_) * (1 / dt), std::min(dt * 10, 1.0f));
    if (now != previousPosition_) {
        // Stored before the listeners run, so a move made by one of them is noticed in the next
        // update.
        previousPosition_ = now;
        valueChanged_.Invoke(NormalizedPosition());
    }
}

void ScrollView::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("content", &ScrollView::content_);
    v.Field("viewport", &ScrollView::viewport_);
    v.Field("horizontal", &ScrollView::horizontal_);
    v.Field("vertical", &ScrollView::vertical_);
    v.Field("movement", &ScrollView::movement_);
    v.Field("elasticity", &ScrollView::elasticity_);
    v.Field("inertia", &ScrollView::inertia_);
    v.Field("decelerationRate", &ScrollView::decelerationRate_);
    v.Field("clipsContent", &ScrollView::clipsContent_);
}

}  // namespace engine::gui
