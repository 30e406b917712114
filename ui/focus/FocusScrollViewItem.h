#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"

namespace engine::gui {
class LayoutRect;
class ScrollView;
}  // namespace engine::gui

namespace ZOdirid::Focus {

class FocusScrollViewFix;

// Scrolls a scroll view's content just far enough to bring a rectangle into view, and holds it
// there while its button keeps the focus.
class FocusScrollViewItem : public engine::Behaviour {
public:
    engine::Handle<engine::gui::LayoutRect> mRect;      // the element's rectangle; its own by default
    engine::Handle<engine::gui::LayoutRect> mViewRect;  // the scroll view's own rectangle
    engine::Handle<engine::gui::ScrollView> mView;      // the nearest above, by default
    engine::Handle<FocusScrollViewFix> mViewFix;        // optional; the nearest above, by default
    float offsetX = 0;
    float offsetY = 0;
    engine::Vec3 targetPos;  // where the content moves to, in its parent's space

    // The element's edges, measured from the fix's top-left corner when there is a fix.
    float LeftX() const;
    float RightX() const;
    float TopY() const;
    float BottomY() const;

    bool IsCanMove() const { return isCanMove_; }
    void SetIsCanMove(bool canMove) { isCanMove_ = canMove; }

    // Computes targetPos from the element's overflowing edge and starts the move; nothing without
    // a scroll view, its content or the rectangles.
    void UpdatePos();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float HorizontalOrigin() const;
    float VerticalOrigin() const;

    bool isCanMove_ = false;
};

}  // namespace ZOdirid::Focus
