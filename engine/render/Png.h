#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/FrameBuffer.h"
#include "engine/render/PngImage.h"

namespace engine::render {

// Bytes that are not a PNG file this game can read, or a file that cannot be written; the text says
// which and why.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PNG files through libpng.
class Png {
public:
    // Pictures larger than this on either side are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    // Any PNG colour type and depth, as RGBA8. Throws PngError naming the origin.
    static PngImage Decode(std::string_view bytes, std::string_view origin);
    // RGBA8 pixels, the top row first.
    static std::string Encode(int width, int height, const gui::Color32* pixels);
    static std::string Encode(const FrameBuffer& frame) { return Encode(frame.Width(), frame.Height(), frame.Pixels().data()); }
    // Writes through a temporary file in the same directory, so a reader never sees half a file.
    // Throws PngError when the file cannot be written.
    static void WriteFile(const FrameBuffer& frame, const std::filesystem::path& file);
};

}  // namespace engine::render
