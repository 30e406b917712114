#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"

namespace engine::gui {

class Camera;
class Canvas;
class Graphic;

// One graphic under a screen point.
struct HitResult {
    Handle<SceneObject> object;  // the graphic's object
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;       // the graphic's nearest canvas
    Handle<Camera> eventCamera;  // null for screen-overlay canvases
    Vec3 worldPosition;

    bool IsValid() const { return object.Get() != nullptr; }
};

// The state of the pointer that the event system hands to every pointer handler.
struct PointerEventData {
    Vec2 position;       // screen pixels, origin at the bottom-left
    Vec2 delta;          // since the previous pointer event
    Vec2 pressPosition;  // where the current press began
    HitResult currentHit;
    HitResult pressHit;
    Handle<SceneObject> pointerEnter;     // the object under the pointer
    Handle<SceneObject> pointerPress;     // the object that took the press
    Handle<SceneObject> rawPointerPress;  // the object under the pointer when it went down
    Handle<SceneObject> pointerDrag;      // the object that is or may be dragged
    std::vector<Handle<SceneObject>> hovered;  // pointerEnter and its ancestors
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    double clickTime = 0;  // unscaled seconds of the last press
};

// A key that went down (pressed) or up in this frame, for the selected object.
struct KeyEventData {
    KeyCode key = KeyCode::None;
    bool pressed = true;
};

}  // namespace engine::gui
