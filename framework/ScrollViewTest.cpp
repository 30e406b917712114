/*
 * Relays the drag events it receives to two scroll views by calling their handlers directly; both
 * handles must be set before the first drag.
 */
#include "framework/ScrollViewTest.h"

void ScrollViewTest::OnStart() { parentScrollRect->ValueChanged().Add({this, &ScrollViewTest::OnParentScroll}); }

void ScrollViewTest::OnParentScroll(engine::Vec2 position) { (void)position; }

void ScrollViewTest::OnBeginDrag(engine::gui::PointerEventData& pointer) {
    childScrollRect->OnBeginDrag(pointer);
    parentScrollRect->OnBeginDrag(pointer);
}

void ScrollViewTest::OnDrag(engine::gui::PointerEventData& pointer) {
    parentScrollRect->OnDrag(pointer);
    // The parent has had its turn, so the shift affects only the child's step: a delta.x of 4
    // becomes -6.
    pointer.delta.x -= 10;
    childScrollRect->OnDrag(pointer);
}

void ScrollViewTest::OnEndDrag(engine::gui::PointerEventData& pointer) {
    childScrollRect->OnEndDrag(pointer);
    parentScrollRect->OnEndDrag(pointer);
}
