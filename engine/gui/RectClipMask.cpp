/*
 * Works out the clip rectangle by taking the layout rectangle's world corners into canvas space,
 * and answers hit tests from the layout rectangle itself.
 */
#include "engine/gui/RectClipMask.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {

Rect RectClipMask::CanvasRect() const {
    const LayoutRect* rect = LayoutRect::Of(Owner());
    if (!rect) return {};
    const Canvas* canvas = Canvas::Of(Owner());
    if (!canvas) return rect->LocalRect();
    const Transform& space = canvas->Owner().GetTransform();
    // Starting inside out lets the first corner set both ends. The result is the box around all
    // corners, so a turned rectangle yields one larger than itself.
    Vec2 min{1e30f, 1e30f};
    Vec2 max{-1e30f, -1e30f};
    for (Vec3 corner : rect->WorldCorners()) {
        Vec2 p = XY(space.InverseTransformPoint(corner));
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectClipMask::AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const {
    const LayoutRect* rect = LayoutRect::Of(Owner());
    return rect && rect->ContainsScreenPoint(screenPoint, eventCamera);
}

}  // namespace engine::gui
