#pragma once

#include <vector>

#include "engine/core/Vec.h"
#include "engine/gui/PointerEventData.h"

namespace engine::gui {

// Finds the graphics under a screen point, topmost first.
//
// A graphic is a candidate when it is active and enabled, takes hits, its nearest canvas (and
// every canvas it draws within) is enabled and carries an enabled PointerHitTarget, the point
// lies in its rectangle, every canvas group above it lets hits through and every hit filter above
// it and the graphic itself accept the point. Candidates are ordered by their sorting canvas
// (screen-overlay canvases above camera canvases, then camera depth, sorting layer and sorting
// order, higher first), then by drawing order within it: later in the hierarchy is on top, a
// child above its parent. Equal sorting canvases: the one whose hit target was enabled later is
// on top. An object draws (and is hit through) one graphic.
class HitTester {
public:
    static std::vector<HitResult> HitAll(Vec2 screenPoint);
};

}  // namespace engine::gui
