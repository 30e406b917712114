/*
 * Links a focus element to the scroll view item around it: gaining the focus calls the item's
 * UpdatePos, losing it withdraws permission to move.
 */
#include "ui/focus/FocusScrollViewButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "ui/focus/FocusScrollViewItem.h"

namespace ZOdirid::Focus {

void FocusScrollViewButton::OnStart() {
    if (!mItem) mItem = GetComponentInParent<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (FocusScrollViewItem* item = mItem.Get()) item->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (FocusScrollViewItem* item = mItem.Get()) item->SetIsCanMove(false);
}

float FocusScrollViewButton::NeighbourBonus(float dot, float, const FocusItem& candidate) const {
    // For unit vectors 0.99 is about 8 degrees, so only candidates almost straight ahead earn a
    // bonus.
    if (dot <= 0.99f) return 0;
    const auto* button = dynamic_cast<const FocusScrollViewButton*>(&candidate);
    // A plain sibling or child gets 1500, more than the 1000 of a button in the same row or
    // column.
    if (!button) return IsSiblingOrChild(candidate) ? 1500.0f : 0.0f;
    const FocusScrollViewItem* theirs = button->mItem.Get();
    if (!theirs) {
        engine::Log::Error("FocusScrollViewButton : " + candidate.Name() + " ViewItem is NULL");
        return 0;
    }
    const FocusScrollViewItem* mine = mItem.Get();
    return mine && mine->Owner().Parent() == theirs->Owner().Parent() ? 1000.0f : 0.0f;
}

}  // namespace ZOdirid::Focus
