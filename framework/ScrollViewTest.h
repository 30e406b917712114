#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/ScrollView.h"

// Lets a nested scroll view pass drags on to its parent: begin and end go to the child and then the
// parent; a drag step goes to the parent as it came, then to the child with 10 taken off its
// horizontal movement (the event keeps that change).
class ScrollViewTest : public engine::Behaviour,
                       public engine::gui::BeginDragHandler,
                       public engine::gui::DragHandler,
                       public engine::gui::EndDragHandler {
public:
    engine::Handle<engine::gui::ScrollView> parentScrollRect;
    engine::Handle<engine::gui::ScrollView> childScrollRect;

    void OnBeginDrag(engine::gui::PointerEventData& pointer) override;
    void OnDrag(engine::gui::PointerEventData& pointer) override;
    void OnEndDrag(engine::gui::PointerEventData& pointer) override;

protected:
    void OnStart() override;

private:
    void OnParentScroll(engine::Vec2 position);
};
