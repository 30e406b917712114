/*
 * Draws a labelled, framed block of colour for a sprite and keeps it for later calls. For looks in
 * the cache first; on a miss it paints a temporary frame buffer, background before label, and
 * copies that into a texture. The colour depends on the name alone, so a sprite looks alike at
 * different sizes. The cache is shared static state without a lock.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Fonts.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace engine::render {

namespace {

// Keyed by name and by the clamped width and height, so sprites 5 and 10 pixels wide can share a
// picture 16 wide.
std::map<std::pair<std::string, std::pair<int, int>>, std::shared_ptr<const gui::Texture>> cache;

void ResetCache() { cache.clear(); }
StaticReset resetCache{&ResetCache};

constexpr int kMinSide = 16;
constexpr int kMaxSide = 512;

int Side(float pixels) {
    // Written as a negation so that NaN also takes the default of 64, along with zero and negative
    // sizes.
    if (!(pixels > 0)) return 64;
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinSide, kMaxSide);
}

// A muted hue picked by the name's FNV-1a hash.
gui::Color32 ColorOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Runs from 0 up to but not including 6, so the sector below is a valid index from 0 to 5.
    // Hash remainder 90 gives hue 1.5, sector 1 and x 0.5: green is 1, red 0.5 and blue 0.
    float hue = static_cast<float>(hash % 360) / 60.0f;
    float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    float rgb[3]{};
    int sector = static_cast<int>(hue);
    static constexpr int kMajor[] = {0, 1, 1, 2, 2, 0};
    static constexpr int kMinor[] = {1, 0, 2, 1, 0, 2};
    rgb[kMajor[sector]] = 1;
    rgb[kMinor[sector]] = x;
    // Squeezes each channel into 0.55 to 0.85 of full brightness, that is 140 to 217, which leaves
    // dark text readable.
    auto channel = [](float c) { return static_cast<std::uint8_t>(std::lround((0.55f + 0.3f * c) * 255)); };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

void DrawFrame(FrameBuffer& frame, gui::Color32 fill) {
    gui::Color32 edge{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                      static_cast<std::uint8_t>(fill.b / 2), 255};
    frame.Clear(fill);
    int width = frame.Width();
    int height = frame.Height();
    // A 24th of the shorter side, but at least one pixel: 16 gives 1 and 512 gives 21.
    int border = std::max(1, std::min(width, height) / 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < border || y < border || x >= width - border || y >= height - border) frame.SetPixel(x, y, edge);
}

void DrawLabel(FrameBuffer& frame, const std::string& name) {
    GlyphCache* glyphs = Fonts::GlyphsFor(nullptr);
    // Without a font the picture keeps its colour and frame and just has no label.
    if (!glyphs) return;
    std::vector<StyledChar> chars = RichText::Plain(name, gui::Color::Black(), 1);
    // As large as fits one line, roughly: latin letters are about 0.6 of the size wide.
    float width = static_cast<float>(frame.Width() - 4);
    // For 8 letters in a 100 by 100 frame, the height allows 40 and the width 96 / 4.8 = 20, so
    // the size is 20. Counting at least one letter avoids dividing by zero for an empty name.
    float fit = std::min(static_cast<float>(frame.Height()) * 0.4f,
                         width / (0.6f * static_cast<float>(std::max<std::size_t>(chars.size(), 1))));
    float size = std::clamp(fit, 6.0f, 24.0f);
    for (StyledChar& c : chars) c.size = size;
    TextBox box{static_cast<float>(frame.Width()) - 4, static_cast<float>(frame.Height()),
                gui::TextAlignment::MiddleCenter};
    Rasterizer rasterizer(frame);
    for (const PlacedGlyph& placed : TextLayout::Lay(chars, 1, box, *glyphs, -1)) {
        // The layout box is 4 pixels narrower than the frame; adding 2 splits that margin evenly.
        int x = 2 + static_cast<int>(std::lround(placed.x)) + placed.glyph->left;
        int y = static_cast<int>(std::lround(placed.baseline)) - placed.glyph->top;
        rasterizer.BlitMask(placed.glyph->mask, x, y, {0.1f, 0.1f, 0.1f, 1}, rasterizer.Bounds(), false);
    }
}

}  // namespace

std::shared_ptr<const gui::Texture> PlaceholderArt::For(const gui::Sprite& sprite) {
    int width = Side(sprite.PixelRect().width);
    int height = Side(sprite.PixelRect().height);
    auto key = std::make_pair(sprite.Name(), std::make_pair(width, height));
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;

    FrameBuffer frame(width, height);
    DrawFrame(frame, ColorOf(sprite.Name()));
    DrawLabel(frame, sprite.Name());
    auto texture = std::make_shared<gui::Texture>(width, height);
    texture->SetName(sprite.Name());
    // The frame buffer's row 0 is at the top and the texture's at the bottom, so rows are flipped
    // while copying.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, height - 1 - y, frame.Pixel(x, y));
    cache.emplace(std::move(key), texture);
    return texture;
}

}  // namespace engine::render
