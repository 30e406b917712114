#pragma once

#include <memory>

#include "engine/gui/Texture.h"
#include "engine/res/Asset.h"

namespace engine::render {

// A PNG file as a whole picture, for raw images.
class TextureAsset : public res::Asset {
public:
    explicit TextureAsset(std::shared_ptr<gui::Texture> texture) : texture_(std::move(texture)) {}
    const std::shared_ptr<gui::Texture>& GetTexture() const { return texture_; }

private:
    std::shared_ptr<gui::Texture> texture_;
};

}  // namespace engine::render
