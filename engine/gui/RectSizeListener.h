#pragma once

namespace engine::gui {

// Implemented by components that react when the layout rectangle of their own object changes size
// (its own settings, its parent's size, or a move to another parent). OnRectSizeChanged runs on
// active and enabled components, after the whole change has been laid out; it may change layout
// rectangles itself.
class RectSizeListener {
public:
    virtual ~RectSizeListener() = default;
    virtual void OnRectSizeChanged() = 0;
};

}  // namespace engine::gui
