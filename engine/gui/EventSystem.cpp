/*
 * Turns a frame's pointer and key input into handler calls on scene objects. HandlePointer
 * refreshes position, hit and hover before Press, Release or Drag acts on them; keys follow once
 * the pointer events are done. The steps share pointer_, which handlers receive by reference:
 * Press records the targets, Drag may turn the press into a drag, and Release uses the targets and
 * clears them. Targets are held as handles, since handlers run between the steps.
 */
#include "engine/gui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/gui/EventDispatch.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {
namespace {

// In order of enabling, since OnEnabled appends. Current takes the first handle that still
// resolves, so a later system takes over once the earlier ones are disabled or gone.
std::vector<Handle<EventSystem>> enabledSystems;

void ResetSystems() { enabledSystems.clear(); }
StaticReset resetSystems{&ResetSystems};

bool Contains(const std::vector<Handle<SceneObject>>& objects, const SceneObject* object) {
    return std::any_of(objects.begin(), objects.end(),
                       [object](const Handle<SceneObject>& h) { return h.Get() == object; });
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (const Handle<EventSystem>& system : enabledSystems)
        if (EventSystem* s = system.Get()) return s;
    return nullptr;
}

void EventSystem::OnEnabled() {
    GuiFrame::EnsureHooks();
    enabledSystems.emplace_back(this);
}

void EventSystem::OnDisabled() {
    // Handles that no longer resolve are dropped here too, so they don't pile up.
    std::erase_if(enabledSystems, [this](const Handle<EventSystem>& s) { return s.Get() == this || !s; });
}

void EventSystem::SetSelected(SceneObject* object) {
    // Without this guard, a handler that selects another object would nest a second round of
    // deselect and select calls inside the first.
    if (selecting_) {
        Log::Warning("The selected object was changed while a selection was being made; the change is ignored");
        return;
    }
    SceneObject* previous = selected_.Get();
    if (object == previous) return;
    selecting_ = true;
    // Stored before the handlers run, so Selected() already gives the new object inside
    // OnDeselect.
    selected_ = object;
    Deliver<DeselectHandler>(previous, "OnDeselect", [](DeselectHandler& h) { h.OnDeselect(); });
    Deliver<SelectHandler>(object, "OnSelect", [](SelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Process() {
    std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& event : events) HandlePointer(event);
    DeliverKeys();
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    // Must come before position is overwritten: moving from (100, 50) to (104, 47) gives (4, -3).
    pointer_.delta = event.position - pointer_.position;
    pointer_.position = event.position;
    std::vector<HitResult> hits = HitTester::HitAll(event.position);
    pointer_.currentHit = hits.empty() ? HitResult{} : hits.front();
    UpdateHover(pointer_.currentHit.object.Get());
    switch (event.kind) {
        case PointerEvent::Kind::Down: Press(); break;
        case PointerEvent::Kind::Up: Release(); break;
        case PointerEvent::Kind::Move: Drag(); break;
    }
}

// Compares the old and new ancestor chains. Moving between two buttons on one panel sends exit to
// the first and enter to the second; the panel is in both chains and hears nothing. A null target
// gives an empty chain, so everything hovered before is left.
void EventSystem::UpdateHover(SceneObject* target) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = target; o; o = o->Parent()) chain.emplace_back(o);
    std::vector<Handle<SceneObject>> previous = pointer_.hovered;
    // Updated before delivery so that handlers see the new hover state; the loops below run on
    // local copies.
    pointer_.hovered = chain;
    pointer_.pointerEnter = target;
    for (const Handle<SceneObject>& old : previous)
        if (SceneObject* o = old.Get(); o && !Contains(chain, o))
            Deliver<PointerExitHandler>(o, "OnPointerExit", [this](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
    for (const Handle<SceneObject>& now : chain)
        if (SceneObject* o = now.Get(); o && !Contains(previous, o))
            Deliver<PointerEnterHandler>(o, "OnPointerEnter",
                                         [this](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::Press() {
    pointer_.pressed = true;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.delta = {};
    pointer_.pressPosition = pointer_.position;
    pointer_.pressHit = pointer_.currentHit;
    SceneObject* over = pointer_.currentHit.object.Get();
    // Pressing a child of the selected object keeps the selection, because the walk upwards ends
    // at that object. This runs before OnPointerDown, so a selection made by a down handler stays.
    if (HandlingObject<SelectHandler>(over) != selected_.Get()) SetSelected(nullptr);

    SceneObject* pressed =
        DeliverUpward<PointerDownHandler>(over, "OnPointerDown", [this](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // An object that handles only clicks must still be recorded as pressed, or Release would have
    // nothing to compare its click target with.
    if (!pressed) pressed = HandlingObject<PointerClickHandler>(over);
    double now = Time::UnscaledTimeSinceStart();
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2, 1: each gap is measured from
    // the previous press, and the last one, 0.4, is over the limit.
    bool again = pressed && pressed == lastPress_.Get() && now - pointer_.clickTime < kDoubleClickSeconds;
    pointer_.clickCount = again ? pointer_.clickCount + 1 : 1;
    pointer_.clickTime = now;
    lastPress_ = pressed;
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = over;
    // Begin-drag and end-drag go to this object as well, so it needs a DragHandler to hear them.
    pointer_.pointerDrag = HandlingObject<DragHandler>(over);
}

void EventSystem::Release() {
    if (!pointer_.pressed) return;
    SceneObject* pressed = pointer_.pointerPress.Get();
    Deliver<PointerUpHandler>(pressed, "OnPointerUp", [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
    SceneObject* clickTarget = HandlingObject<PointerClickHandler>(pointer_.currentHit.object.Get());
    // The object that took the press must also be the nearest click handler at the release point.
    // Releasing over another child of the same button still clicks.
    if (pressed && pressed == clickTarget && pointer_.eligibleForClick)
        Deliver<PointerClickHandler>(pressed, "OnPointerClick",
                                     [this](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging)
        Deliver<EndDragHandler>(pointer_.pointerDrag.Get(), "OnEndDrag",
                                [this](EndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Cleared only after delivery, so the up, click and end-drag handlers can still read the
    // press.
    pointer_.pressed = false;
    pointer_.eligibleForClick = false;
    pointer_.dragging = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
}

void EventSystem::Drag() {
    SceneObject* dragged = pointer_.pointerDrag.Get();
    if (!pointer_.pressed || !dragged) return;
    if (!pointer_.dragging) {
        // Measured from the press position, so slow moves add up. An offset of (6, 8) is exactly
        // 10 and starts the drag; (6, 7), about 9.2, does not.
        if (Length(pointer_.position - pointer_.pressPosition) < kDragThreshold) return;
        pointer_.dragging = true;
        pointer_.eligibleForClick = false;
        Deliver<BeginDragHandler>(dragged, "OnBeginDrag", [this](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        SceneObject* pressed = pointer_.pointerPress.Get();
        if (pressed && pressed != dragged) {
            Deliver<PointerUpHandler>(pressed, "OnPointerUp", [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
            // Keeps Release from sending this object a second OnPointerUp.
            pointer_.pointerPress = nullptr;
        }
    }
    // Resolved again because the handlers above may have destroyed the object. The move that
    // starts a drag also delivers the first OnDrag.
    Deliver<DragHandler>(pointer_.pointerDrag.Get(), "OnDrag", [this](DragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::DeliverKeys() {
    SceneObject* selected = selected_.Get();
    if (!selected) return;
    for (int code = 0; code < kKeyCodeCount; ++code) {
        auto key = static_cast<KeyCode>(code);
        // A key reported as both pressed and released in one frame is delivered as down, then up.
        for (bool pressed : {true, false}) {
            if (pressed ? !Input::KeyPressed(key) : !Input::KeyReleased(key)) continue;
            KeyEventData data{key, pressed};
            // Reads selected_ afresh, so when a handler changes the selection the remaining keys
            // go to the new object.
            Deliver<KeyHandler>(selected_.Get(), "OnKey", [&data](KeyHandler& h) { h.OnKey(data); });
        }
    }
}

void EventSystem::Fields(ZOdirid::Data::Json::FieldVisitor&) {}

}  // namespace engine::gui
