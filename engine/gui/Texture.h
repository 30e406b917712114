#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/Color.h"

namespace engine::gui {

// A picture of 32-bit pixels, row 0 at the bottom.
class Texture {
public:
    // Throws std::invalid_argument unless both sizes are positive.
    Texture(int width, int height, Color32 fill = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Throws std::out_of_range outside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Fills the block from (x, y) of the given size; the part outside the picture is ignored.
    void FillBlock(int x, int y, int width, int height, Color32 color);
    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Counts the changes to the pixels, so a renderer knows when a copy it keeps is stale.
    std::uint64_t Version() const { return version_; }

private:
    std::size_t IndexOf(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace engine::gui
