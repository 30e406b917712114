/*
 * Works out how far a scroll view's content must shift for one element to fit in the view, then
 * eases the content there frame by frame. OnStart looks up the view and the optional fix,
 * UpdatePos stores a target and raises the flag, and OnUpdate moves the content for as long as the
 * flag stays up.
 */
#include "ui/focus/FocusScrollViewItem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/ScrollView.h"
#include "ui/focus/FocusScrollViewFix.h"
#include "ui/focus/RectEdges.h"

namespace ZOdirid::Focus {

void FocusScrollViewItem::OnCreate() {
    if (!mRect) mRect = GetComponent<engine::gui::LayoutRect>();
    isCanMove_ = false;
}

void FocusScrollViewItem::OnStart() {
    if (!mView) {
        // The lookup fills mViewRect only together with mView, so a view assigned beforehand needs
        // its rectangle assigned too, or UpdatePos returns early.
        mView = GetComponentInParent<engine::gui::ScrollView>();
        if (mView) mViewRect = mView->GetComponent<engine::gui::LayoutRect>();
    }
    if (!mViewFix) mViewFix = GetComponentInParent<FocusScrollViewFix>();
}

float FocusScrollViewItem::HorizontalOrigin() const { return mViewFix ? mViewFix->LeftX() : 0; }
float FocusScrollViewItem::VerticalOrigin() const { return mViewFix ? mViewFix->TopY() : 0; }

float FocusScrollViewItem::LeftX() const { return RectEdges::Of(mRect.Get()).left + HorizontalOrigin(); }
float FocusScrollViewItem::RightX() const { return RectEdges::Of(mRect.Get()).right + HorizontalOrigin(); }
float FocusScrollViewItem::TopY() const { return RectEdges::Of(mRect.Get()).top + VerticalOrigin(); }
float FocusScrollViewItem::BottomY() const { return RectEdges::Of(mRect.Get()).bottom + VerticalOrigin(); }

void FocusScrollViewItem::UpdatePos() {
    engine::gui::ScrollView* view = mView.Get();
    engine::gui::LayoutRect* content = view ? view->Content() : nullptr;
    const engine::gui::LayoutRect* viewRect = mViewRect.Get();
    if (!content || !mRect || !viewRect) return;
    offsetX = 0;
    offsetY = 0;
    const engine::Vec3 position = content->GetTransform().LocalPosition();
    const float cx = position.x;
    const float cy = position.y;
    const engine::Vec2 pivot = content->Pivot();
    const engine::Vec2 size = viewRect->Size();
    const float w = size.x;
    const float h = size.y;
    if (view->Horizontal()) {
        // Seen from the content's parent, the element's left edge is LeftX() + cx and the view's
        // is taken as -w * pivot.x, using the content's pivot. With w 400, pivot.x 0, cx 0 and
        // RightX() 480 the overshoot is 80, so the content goes to x = -80. If both sides
        // overflow, the left one wins.
        if (LeftX() < -cx - w * pivot.x) {
            offsetX = LeftX() + cx + w * pivot.x;
        } else if (RightX() > w * (1 - pivot.x) - cx) {
            offsetX = RightX() + cx - w * (1 - pivot.x);
        }
        offsetX = -offsetX;
    }
    if (view->Vertical()) {
        if (cy - h * (1 - pivot.y) > -TopY()) {
            offsetY = TopY() + cy - h * (1 - pivot.y);
        } else if (cy + h * pivot.y < -BottomY()) {
            offsetY = BottomY() + cy + h * pivot.y;
        }
        offsetY = -offsetY;
    }
    targetPos = position + engine::Vec3{offsetX, offsetY, 0};
    isCanMove_ = true;
}

void FocusScrollViewItem::OnUpdate() {
    engine::gui::ScrollView* view = mView.Get();
    engine::gui::LayoutRect* content = view ? view->Content() : nullptr;
    if (!isCanMove_ || !content) return;
    engine::Transform& transform = content->GetTransform();
    // Covers a fraction of the remaining way, about 0.13 at 60 frames per second; the clamp keeps
    // a frame longer than 1/8 s from overshooting the target.
    const float t = std::clamp(engine::Time::DeltaTime() * 8, 0.0f, 1.0f);
    const engine::Vec3 from = transform.LocalPosition();
    transform.SetLocalPosition(from + (targetPos - from) * t);
}

}  // namespace ZOdirid::Focus
