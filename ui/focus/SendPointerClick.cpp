/*
 * Simulates a click by delivering OnPointerClick to an object's click handlers; the handlers of
 * one click share the same default-built pointer record.
 */
#include "ui/focus/SendPointerClick.h"

#include "engine/gui/EventDispatch.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/PointerEventData.h"

namespace ZOdirid::Focus {

void SendPointerClick(engine::SceneObject& object) {
    engine::gui::PointerEventData pointer;
    engine::gui::Deliver<engine::gui::PointerClickHandler>(
        &object, "OnPointerClick", [&](engine::gui::PointerClickHandler& handler) { handler.OnPointerClick(pointer); });
}

}  // namespace ZOdirid::Focus
