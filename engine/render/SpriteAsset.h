#pragma once

#include <memory>

#include "engine/gui/Sprite.h"
#include "engine/res/Asset.h"

namespace engine::render {

// A PNG file as one sprite of the whole picture. Its "sprite" text chunk, when present, is a JSON
// object that may set "border" ([left, bottom, right, top] pixels kept unstretched by a sliced
// image), "pivot" ([x, y] as fractions) and "pixelsPerUnit".
class SpriteAsset : public res::Asset {
public:
    explicit SpriteAsset(std::shared_ptr<gui::Sprite> sprite) : sprite_(std::move(sprite)) {}
    const std::shared_ptr<gui::Sprite>& GetSprite() const { return sprite_; }

private:
    std::shared_ptr<gui::Sprite> sprite_;
};

}  // namespace engine::render
