#pragma once

#include <memory>

#include "engine/gui/Texture.h"
#include "engine/render/TexelView.h"

namespace engine::render {

// Premultiplied copies of the textures drawn, so sampling never premultiplies a texel again: made on
// first use, again after the texture changed, dropped at Trim once the texture is gone. The view
// stays valid until the next View or Trim.
class PremultipliedTextures {
public:
    static TexelView View(const std::shared_ptr<const gui::Texture>& texture);
    static void Trim();
};

}  // namespace engine::render
