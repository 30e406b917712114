#pragma once

#include "engine/core/MulticastDelegate.h"
#include "engine/gui/Selectable.h"

namespace engine::gui {

// A widget that raises Clicked when clicked while active and interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    // Listeners are added and removed by equality (see Delegate).
    MulticastDelegate<void()>& Clicked() { return clicked_; }

    void OnPointerClick(PointerEventData& pointer) override;

private:
    MulticastDelegate<void()> clicked_;
};

}  // namespace engine::gui
