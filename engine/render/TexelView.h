#pragma once

#include <cstdint>

namespace engine::render {

// Premultiplied RGBA8 texels packed as red in the low byte, row 0 at the bottom: what the rasterizer
// samples a texture from.
struct TexelView {
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;

    bool Empty() const { return !texels || width <= 0 || height <= 0; }
};

}  // namespace engine::render
