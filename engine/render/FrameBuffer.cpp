/*
 * Stores a frame's pixels row by row, with a stencil plane of the same layout that is allocated
 * only when something asks for it. Pixel and SetPixel share one bounds check.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::render {

// The sizes are checked before the allocation, since a negative one would turn into a huge
// unsigned count.
FrameBuffer::FrameBuffer(int width, int height, gui::Color32 fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A frame needs a positive size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void FrameBuffer::Clear(gui::Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    ClearStencil();
}

std::uint8_t* FrameBuffer::Stencil() {
    if (stencil_.empty()) stencil_.assign(pixels_.size(), 0);
    return stencil_.data();
}

// Does nothing while no stencil has been allocated.
void FrameBuffer::ClearStencil() { std::fill(stencil_.begin(), stencil_.end(), std::uint8_t{0}); }

std::size_t FrameBuffer::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("The pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the frame");
    // Row by row from the top: in a frame 10 wide, the pixel (3, 2) has index 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

gui::Color32 FrameBuffer::Pixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void FrameBuffer::SetPixel(int x, int y, gui::Color32 color) { pixels_[IndexOf(x, y)] = color; }

}  // namespace engine::render
