/*
 * Computes each edge anew from the rectangle on every call, so nothing cached can go stale after a
 * move or resize.
 */
#include "ui/focus/FocusScrollViewFix.h"

#include "engine/gui/LayoutRect.h"
#include "ui/focus/RectEdges.h"

namespace ZOdirid::Focus {

const engine::gui::LayoutRect* FocusScrollViewFix::Rect() const {
    // Falls back to this object's own rectangle also when the assigned one was destroyed.
    return mRect ? mRect.Get() : GetComponent<engine::gui::LayoutRect>();
}

float FocusScrollViewFix::LeftX() const { return RectEdges::Of(Rect()).left; }
float FocusScrollViewFix::RightX() const { return RectEdges::Of(Rect()).right; }
float FocusScrollViewFix::TopY() const { return RectEdges::Of(Rect()).top; }
float FocusScrollViewFix::BottomY() const { return RectEdges::Of(Rect()).bottom; }

}  // namespace ZOdirid::Focus
