#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/Rect.h"

namespace engine::gui {

class LayoutRect;

// Scrolls a content rectangle inside a viewport rectangle (the scroll view's own rectangle unless
// set) by dragging, along the enabled directions. Clamped movement keeps the content covering the
// view; elastic movement lets it be pulled past an edge, resisting, and springs it back; after a
// drag, inertia carries the content on with a decaying velocity. Positions are measured in the
// viewport's space: the normalized position is 0 with the content's left (bottom) edge at the
// view's and 1 with its right (top) edge at the view's. A content smaller than the view rests
// where its pivot puts it. Time is real (unscaled) time. The content is expected to be a child of
// the viewport.
class ScrollView : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    enum class Movement { Unrestricted, Elastic, Clamped };

    LayoutRect* Content() const;
    void SetContent(LayoutRect* content);
    LayoutRect* Viewport() const;
    void SetViewport(LayoutRect* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }
    Movement MovementType() const { return movement_; }
    void SetMovementType(Movement movement) { movement_ = movement; }
    // Seconds an elastic pull takes to spring back (roughly).
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The part of the velocity kept after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Whether the viewport hides the content outside it: through a clip mask on the viewport, added
    // when it has none.
    bool ClipsContent() const { return clipsContent_; }
    void SetClipsContent(bool clips);

    // View units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // The content's anchored position.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Raised with the normalized position after a frame in which the content moved.
    MulticastDelegate<void(Vec2)>& ValueChanged() { return valueChanged_; }

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;

protected:
    void OnEnabled() override;
    void OnAfterUpdate() override;
    void OnDisabled() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 ContentPivotInView() const;
    Vec2 OffsetToFit(Vec2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float position);
    // Moves the content by a vector of the viewport's space, along the enabled directions.
    void MoveContent(Vec2 viewDelta);
    Vec2 EnabledOnly(Vec2 v) const;
    void ApplyClip();

    Handle<LayoutRect> content_;
    Handle<LayoutRect> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool clipsContent_ = true;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 cursorStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    MulticastDelegate<void(Vec2)> valueChanged_;
};

}  // namespace engine::gui
