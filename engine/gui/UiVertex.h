#pragma once

#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {

// One vertex of a UI graphic's mesh, in the graphic's local space.
struct UiVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    Vec4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vec2 uv0;
    Vec2 uv1;
    Vec2 uv2;
    Vec2 uv3;

    friend bool operator==(const UiVertex&, const UiVertex&) = default;
};

}  // namespace engine::gui
