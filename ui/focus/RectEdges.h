#pragma once

namespace engine::gui {
class LayoutRect;
}

namespace ZOdirid::Focus {

// The edges of a layout rectangle in its parent's space: its local position moved by its size
// around its pivot. All zero without a rectangle.
struct RectEdges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static RectEdges Of(const engine::gui::LayoutRect* rect);
};

}  // namespace ZOdirid::Focus
