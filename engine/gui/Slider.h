#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/gui/Selectable.h"

namespace engine::gui {

class LayoutRect;

// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end of
// its parent and a handle rectangle at the value's place. Pressing or dragging over the track
// (the fill's parent, else the handle's parent, else the slider's own rectangle) sets the value
// while the slider is interactable.
class Slider : public Selectable, public DragHandler {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises ValueChanged on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    LayoutRect* FillRect() const;
    void SetFillRect(LayoutRect* rect);
    LayoutRect* HandleRect() const;
    void SetHandleRect(LayoutRect* rect);
    MulticastDelegate<void(float)>& ValueChanged() { return valueChanged_; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;

private:
    float Constrain(float value) const;
    bool Set(float value);
    bool Reversed() const;
    int AxisIndex() const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& pointer);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Handle<LayoutRect> fill_;
    Handle<LayoutRect> handle_;
    MulticastDelegate<void(float)> valueChanged_;
};

}  // namespace engine::gui
