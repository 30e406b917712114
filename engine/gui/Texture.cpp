/*
 * Stores a picture as one row-by-row pixel array and counts the writes to it. Single-pixel access
 * goes through IndexOf, which checks the bounds, and both writing methods raise the version so
 * that a holder of a copy can compare numbers.
 */
#include "engine/gui/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine::gui {

Texture::Texture(int width, int height, Color32 fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs a positive size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    // Widened before multiplying, so the product of two large sizes does not overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::size_t Texture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("The pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the texture");
    // With a width of 4, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color32 Texture::GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void Texture::SetPixel(int x, int y, Color32 color) {
    pixels_[IndexOf(x, y)] = color;
    // Reached only when IndexOf did not throw, so a rejected write leaves the version alone.
    ++version_;
}

void Texture::FillBlock(int x, int y, int width, int height, Color32 color) {
    // A block starting at x = -2 with width 5 ends at 3 and so covers columns 0 to 2 of a wide
    // enough picture.
    int x0 = std::max(x, 0);
    int y0 = std::max(y, 0);
    int x1 = std::min(x + width, width_);
    int y1 = std::min(y + height, height_);
    ++version_;
    for (int row = y0; row < y1; ++row)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(IndexOf(x0, row)), std::max(x1 - x0, 0), color);
}

}  // namespace engine::gui
