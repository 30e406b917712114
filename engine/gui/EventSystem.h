#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/gui/PointerEventData.h"

namespace engine::gui {

// Turns the frame's pointer and key input into UI events. Once per frame, after the input state is
// current, the current event system (the first one enabled) takes every pointer event of the frame
// in order, finds what lies under the pointer (HitTester) and delivers:
//   enter and exit as the pointer moves onto and off objects (the object under it and its
//     ancestors; exits first, deepest first);
//   down to the handling object under the pointer, which takes the press (or, without a down
//     handler, the click handler's object does); the press deselects the selected object unless it
//     lies under the pointer; two presses of one object within kDoubleClickSeconds count up the
//     click count;
//   begin-drag once the pressed pointer has moved kDragThreshold pixels and an object under the
//     press position handles drags, then drag on every move and end-drag at release; a press that
//     turned into a drag never clicks, and when another object took the press it hears up at once;
//   up to the object that took the press, then click when the release is over that same object.
// Then key events of the frame go to the selected object's key handlers.
// Pointer positions are screen pixels with the origin at the bottom-left.
class EventSystem final : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    static constexpr double kDoubleClickSeconds = 0.3;
    static constexpr float kDragThreshold = 10;

    // The first enabled event system, or null.
    static EventSystem* Current();

    SceneObject* Selected() const { return selected_.Get(); }
    // Deselects the selected object (its deselect handlers run), then selects the given one (its
    // select handlers run); null selects nothing. A call made from inside those handlers is
    // ignored with a warning.
    void SetSelected(SceneObject* object);
    // The pointer as the handlers last saw it.
    const PointerEventData& Pointer() const { return pointer_; }
    // Whether the pointer is over an object that takes hits.
    bool IsPointerOverObject() const { return pointer_.pointerEnter.Get() != nullptr; }

    // One frame's events; the toolkit's frame hook calls it for the current event system.
    void Process();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandlePointer(const PointerEvent& event);
    void UpdateHover(SceneObject* target);
    void Press();
    void Release();
    void Drag();
    void DeliverKeys();

    PointerEventData pointer_;
    Handle<SceneObject> lastPress_;
    Handle<SceneObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::gui
