#pragma once

#include "engine/core/Vec.h"
#include "engine/gui/StencilSettings.h"

namespace engine::gui {
class Material;
}

namespace engine::render {

// What the renderer takes from a material: the greyscale and opaque looks of its shader, its stencil
// test, and the offset and scale of its main texture ("_MainTex").
struct MaterialLook {
    bool grey = false;
    bool opaque = false;
    bool stencilled = false;
    gui::StencilSettings stencil;
    bool movesTexture = false;
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};

    // A null material has the default look.
    static MaterialLook Of(const gui::Material* material);
    const gui::StencilSettings* Stencil() const { return stencilled ? &stencil : nullptr; }
    Vec2 Uv(Vec2 uv) const {
        return {uv.x * textureScale.x + textureOffset.x, uv.y * textureScale.y + textureOffset.y};
    }
};

}  // namespace engine::render
