/*
 * Turns pointer positions into a value and the value into anchors for the fill and handle
 * rectangles. Value changes made through the methods here go through Set, which constrains, stores
 * and redraws; SetValue adds the event on top. A pointer press or drag takes the same path, by way
 * of SetNormalizedValue.
 */
#include "engine/gui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/VecMath.h"
#include "engine/layout/ObjectReferenceType.h"

ENGINE_ENUM_FIELD(engine::gui::Slider::Direction, "Slider.Direction",
                  {"LeftToRight", engine::gui::Slider::Direction::LeftToRight},
                  {"RightToLeft", engine::gui::Slider::Direction::RightToLeft},
                  {"BottomToTop", engine::gui::Slider::Direction::BottomToTop},
                  {"TopToBottom", engine::gui::Slider::Direction::TopToBottom})

namespace engine::gui {
namespace {

// Returns a reference so that one piece of code can read or write either axis. It needs a
// modifiable Vec2, which is why FollowPointer copies its vectors into locals.
float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Setting the current value again pulls it into the new range, and raises the event only if
    // that altered it.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::Constrain(float value) const {
    // The ends may be given in either order, but std::clamp requires the low one first.
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    float clamped = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

bool Slider::Set(float value) {
    float constrained = Constrain(value);
    bool changed = constrained != value_;
    value_ = constrained;
    // Redraws even when the value is unchanged, since the range may have moved: 5 is halfway along
    // 0 to 10 but a quarter along 0 to 20.
    UpdateVisuals();
    return changed;
}

void Slider::SetValue(float value) {
    if (Set(value)) valueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Set(value); }

// An empty range gives 0 instead of dividing by zero. A range running downwards still works: from
// 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float fraction) { SetValue(min_ + (max_ - min_) * Clamp01(fraction)); }

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

LayoutRect* Slider::FillRect() const { return fill_.Get(); }

void Slider::SetFillRect(LayoutRect* rect) {
    fill_ = rect;
    UpdateVisuals();
}

LayoutRect* Slider::HandleRect() const { return handle_.Get(); }

void Slider::SetHandleRect(LayoutRect* rect) {
    handle_ = rect;
    UpdateVisuals();
}

bool Slider::Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

int Slider::AxisIndex() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float n = Clamp01(NormalizedValue());
    if (LayoutRect* fill = fill_.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        if (Reversed()) {
            // The fill keeps its far end and moves its near one: at n = 0.25 it spans 0.75 to 1 of
            // the parent, where an unreversed fill spans 0 to 0.25.
            AxisOf(min, axis) = 1 - n;
        } else {
            AxisOf(max, axis) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (LayoutRect* handle = handle_.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        // Both anchors meet at the value along the slider's axis, and span the whole parent across
        // it.
        AxisOf(min, axis) = AxisOf(max, axis) = Reversed() ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& pointer) {
    LayoutRect* track = nullptr;
    if (LayoutRect* fill = fill_.Get()) track = fill->ParentLayout();
    // Also reached when there is a fill but it has no parent rectangle.
    if (!track)
        if (LayoutRect* handle = handle_.Get()) track = handle->ParentLayout();
    if (!track) track = GetComponent<LayoutRect>();
    if (!track) return;
    std::optional<Vec2> local = track->ScreenToLocal(pointer.position, pointer.pressHit.eventCamera.Get());
    if (!local) return;
    int axis = AxisIndex();
    Rect rect = track->LocalRect();
    Vec2 min = rect.Min();
    Vec2 size = rect.Size();
    Vec2 point = *local;
    float extent = AxisOf(size, axis);
    // A track without extent has no positions to choose from, and would make the division below
    // meaningless.
    if (extent <= 0) return;
    // On a track from -50 to 50, a pointer at 25 gives 75 / 100 = 0.75, or 0.25 once reversed.
    // Past either end, the clamp holds the value at that end.
    float n = Clamp01((AxisOf(point, axis) - AxisOf(min, axis)) / extent);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) FollowPointer(pointer);
}

void Slider::OnDrag(PointerEventData& pointer) {
    if (IsInteractable()) FollowPointer(pointer);
}

void Slider::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("minValue", &Slider::min_);
    v.Field("maxValue", &Slider::max_);
    v.Field("wholeNumbers", &Slider::wholeNumbers_);
    v.Field("value", &Slider::value_);
    v.Field("direction", &Slider::direction_);
    v.Field("fill", &Slider::fill_);
    v.Field("handle", &Slider::handle_);
}

}  // namespace engine::gui
