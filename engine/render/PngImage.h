#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gui/Color.h"

namespace engine::render {

// A decoded PNG file: straight-alpha RGBA8 pixels, the top row first, and the file's text chunks by
// keyword.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<gui::Color32> pixels;
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace engine::render
