#include "ui/focus/FocusGridItem.h"

#include "engine/core/SceneObject.h"
#include "ui/SimpleScroller.h"

void FocusGridItem::OnStart() { scroller = GetComponentInParent<SimpleScroller>(); }

void FocusGridItem::UpdateCell(SimpleViewHolder& holder, const std::any&) { index = holder.ItemIndex(); }

void FocusGridItem::OnFocused() {
    ScrollToCell();
    if (Owner().ActiveInHierarchy()) StartRoutine(ScrollAgain());
}

engine::Routine FocusGridItem::ScrollAgain() {
    co_await engine::NextFrame();
    ScrollToCell();
}

void FocusGridItem::ScrollToCell() {
    SimpleScroller* list = scroller.Get();
    // A cell waiting for reuse, or one of a list since emptied, names no item to scroll to.
    if (!list || index < 0 || index >= list->ItemCount()) return;
    list->SmoothScrollTo(index, 0.15f, 0.5f, false);
}
