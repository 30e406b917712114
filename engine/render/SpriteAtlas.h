#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Sprite.h"
#include "engine/res/Asset.h"

namespace engine::render {

// A PNG file as named sprites cut from one picture. Its "atlas" text chunk is a JSON object with
// "names" (one per sprite), "rects" (x, y, width, height per sprite, in pixels from the picture's
// bottom-left corner) and optionally "borders" (four per sprite, as for a sprite), "pivots" (two per
// sprite) and "pixelsPerUnit".
class SpriteAtlas : public res::Asset {
public:
    explicit SpriteAtlas(const std::vector<std::shared_ptr<gui::Sprite>>& sprites);

    // The sprite of that name, or null.
    std::shared_ptr<gui::Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<gui::Sprite>, std::less<>> byName_;
};

}  // namespace engine::render
