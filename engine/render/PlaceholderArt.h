#pragma once

#include <memory>

#include "engine/gui/Sprite.h"
#include "engine/gui/Texture.h"

namespace engine::render {

// The picture drawn for a sprite that nothing loaded pixels for (a named sprite whose art is
// missing), so a screen stays readable: a muted colour chosen by the sprite's name, a darker frame
// and the name written across it, at the sprite's size (kept between 16 and 512 pixels a side). One
// picture per name and size, until the engine is torn down.
class PlaceholderArt {
public:
    static std::shared_ptr<const gui::Texture> For(const gui::Sprite& sprite);
};

}  // namespace engine::render
