#pragma once

namespace engine::gui {

struct KeyEventData;
struct PointerEventData;

// Interfaces of components that hear the event system. A handler runs while its component is
// active and enabled; the event system finds the handling object by walking up from the object
// under the pointer to the first one with a handler of the kind, and calls every such handler on
// it in component order. An exception leaving a handler is logged with the object's name.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    // The pointer moved onto the object or one of its descendants.
    virtual void OnPointerEnter(PointerEventData& pointer) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    // The pointer left the object and its descendants.
    virtual void OnPointerExit(PointerEventData& pointer) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // The press this object took ended (released, or turned into a drag of another object).
    virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Released over the object that took the press, without a drag in between; after OnPointerUp.
    virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& pointer) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& pointer) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& pointer) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    // The object became the event system's selected object.
    virtual void OnSelect() = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    // A key went down or up while the object is selected.
    virtual void OnKey(const KeyEventData& key) = 0;
};

}  // namespace engine::gui
