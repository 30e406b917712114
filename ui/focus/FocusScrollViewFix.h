#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine::gui {
class LayoutRect;
}

namespace ZOdirid::Focus {

// An intermediate rectangle between a scroll view's content and its focus elements: its top-left
// corner is the origin the elements' edges are measured from.
class FocusScrollViewFix : public engine::Behaviour {
public:
    engine::Handle<engine::gui::LayoutRect> mRect;  // when empty, its own rectangle

    // The edges in its parent's space, from its local position, size and pivot.
    float LeftX() const;
    float RightX() const;
    float TopY() const;
    float BottomY() const;

private:
    const engine::gui::LayoutRect* Rect() const;
};

}  // namespace ZOdirid::Focus
