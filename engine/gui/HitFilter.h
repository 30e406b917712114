#pragma once

#include "engine/core/Vec.h"

namespace engine::gui {

class Camera;

// Implemented by components that narrow where the graphics of their object and its descendants
// take pointer hits. A hit needs every active and enabled filter on the graphic's object and its
// ancestors to accept the point.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine::gui
