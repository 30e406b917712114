#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/Rect.h"

namespace engine {
class Component;
}

namespace engine::gui {

// How a label is written.
struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor = Color::White();
};

// One thing a pass drew. Rectangles are in GUI coordinates: pixels from the screen's top-left, y down.
struct GuiElement {
    enum class Kind { Label, Button };
    Kind kind;
    Rect rect;
    std::string text;
    GuiStyle style;
};

// Controls drawn from code once per frame, after the frame's rendering, for debugging read-outs and
// test panels. A component adds a drawer; each pass runs the drawers of active and enabled
// components in order of adding and records what they draw, which the renderer does not show yet.
class ImmediateGui {
public:
    using Drawer = std::function<void()>;

    // Runs drawer in every pass while owner is active and enabled, until owner is destroyed.
    static void Add(Component& owner, Drawer drawer);

    // Inside a drawer.
    static void Label(Rect rect, std::string_view text, const GuiStyle& style);
    // True when a click (pointer pressed and released inside the rectangle) ended in this frame.
    static bool Button(Rect rect, std::string_view text);

    // What the last pass drew, in order.
    static const std::vector<GuiElement>& Drawn();
    // A screen point (pixels from the bottom-left) in GUI coordinates.
    static Vec2 ToGuiPoint(Vec2 screen);

private:
    static void Pass();
};

}  // namespace engine::gui
