#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gui/Color.h"

namespace engine::render {

// An RGBA8 picture the renderer draws into. Row 0 is the top row, the order of PNG files and
// windows; screen points (y growing upwards) land on row height - 1 - y.
class FrameBuffer {
public:
    // Throws std::invalid_argument unless both sizes are positive.
    FrameBuffer(int width, int height, gui::Color32 fill = {0, 0, 0, 255});

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Clear(gui::Color32 color);
    // Throws std::out_of_range outside the picture.
    gui::Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, gui::Color32 color);
    // The first pixel of a row; rows follow each other without gaps.
    gui::Color32* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const gui::Color32* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const std::vector<gui::Color32>& Pixels() const { return pixels_; }

    // One stencil byte per pixel in the order of the pixels, all zero when first asked for; kept
    // with the frame and cleared by Clear and ClearStencil.
    std::uint8_t* Stencil();
    void ClearStencil();

private:
    std::size_t IndexOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<gui::Color32> pixels_;
    std::vector<std::uint8_t> stencil_;
};

}  // namespace engine::render
