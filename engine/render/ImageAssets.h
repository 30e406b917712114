#pragma once

#include <memory>
#include <string>

#include "engine/gui/Texture.h"
#include "engine/render/PngImage.h"

namespace engine::render {

// PNG files as assets of the resource layer: TextureAsset, SpriteAsset and SpriteAtlas. A PNG file
// that cannot be decoded, or whose sprite or atlas chunk is malformed or names pixels outside the
// picture, is an AssetLoadError naming the file. Untyped loads of ".png" files give sprites.
class ImageAssets {
public:
    // Registers the three loaders; registering again changes nothing.
    static void Register();
    // The picture as a texture (whose rows run bottom to top).
    static std::shared_ptr<gui::Texture> ToTexture(const PngImage& image, std::string name);
};

}  // namespace engine::render
