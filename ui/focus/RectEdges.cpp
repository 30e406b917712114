/*
 * Derives a rectangle's four edges from position, size and pivot, with y growing upwards: x 10,
 * width 100 and pivot 0.5 give left -40 and right 60.
 */
#include "ui/focus/RectEdges.h"

#include "engine/gui/LayoutRect.h"

namespace ZOdirid::Focus {

RectEdges RectEdges::Of(const engine::gui::LayoutRect* rect) {
    if (!rect) return {};
    const engine::Vec3 position = rect->GetTransform().LocalPosition();
    const engine::Vec2 size = rect->Size();
    const engine::Vec2 pivot = rect->Pivot();
    return {position.x - size.x * pivot.x, position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y),
            position.y - size.y * pivot.y};
}

}  // namespace ZOdirid::Focus
