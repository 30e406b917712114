/*
 * Keeps the placed glyphs of each text together with the inputs they were made from. Get compares
 * those inputs with the current ones and returns the stored result when all agree; otherwise it
 * parses, fits if asked, lays out and stores again. Trim drops the entries whose text is gone.
 */
#include "engine/render/TextLayoutCache.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Font.h"
#include "engine/gui/Text.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RichText.h"

namespace engine::render {

namespace {

// Whatever influences the layout must be both stored here and compared in Matches, or a change to
// it would leave the old glyphs showing.
struct Key {
    std::string content;
    const gui::Font* font = nullptr;
    int fontSize = 0;
    int visibleLimit = -1;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    gui::Color color;
    float scale = 0;
    TextBox box;
    const GlyphCache* glyphs = nullptr;
    // The placed glyphs point into the glyph cache, so a new generation makes them stale even when
    // the text is unchanged.
    std::uint64_t generation = 0;

    bool Matches(const gui::Text& text, gui::Color c, float s, const TextBox& b, const GlyphCache& g) const {
        return content == text.Content() && font == text.GetFont().get() && fontSize == text.FontSize() &&
               visibleLimit == text.VisibleCharacterLimit() && bestFit == text.BestFit() && minSize == text.MinSize() &&
               maxSize == text.MaxSize() && color == c && scale == s && box.width == b.width &&
               box.height == b.height && box.alignment == b.alignment && box.wrap == b.wrap &&
               box.truncate == b.truncate && glyphs == &g && generation == g.Generation();
    }
};

struct Entry {
    Handle<gui::Text> owner;
    Key key;
    std::vector<PlacedGlyph> placed;
};

std::unordered_map<const gui::Text*, Entry> entries;

void ResetEntries() { entries.clear(); }
StaticReset resetEntries{&ResetEntries};

}  // namespace

// The reference lasts until the text is laid out anew or its entry is erased by Trim or a reset.
const std::vector<PlacedGlyph>& TextLayoutCache::Get(const gui::Text& text, gui::Color color, float scale,
                                                     const TextBox& box, GlyphCache& glyphs) {
    Entry& entry = entries[&text];
    // The map knows a text only by its address, which a later text may reuse, so the handle must
    // still lead to this one.
    if (entry.owner.Get() == &text && entry.key.Matches(text, color, scale, box, glyphs)) return entry.placed;
    entry.owner = Handle<gui::Text>(const_cast<gui::Text*>(&text));
    entry.key = {text.Content(), text.GetFont().get(), text.FontSize(), text.VisibleCharacterLimit(), text.BestFit(),
                 text.MinSize(), text.MaxSize(), color, scale, box, &glyphs, glyphs.Generation()};
    const auto size = static_cast<float>(text.FontSize());
    std::vector<StyledChar> chars = RichText::Parse(text.Content(), color, size);
    if (text.BestFit()) {
        int fitted = TextLayout::FitSize(chars, size, scale, box, glyphs, text.MinSize(), text.MaxSize());
        // Sizes set by tags shrink alike: with font size 20 fitted to 10, a run tagged 40 becomes
        // 20.
        chars = TextLayout::Scaled(std::move(chars), size, static_cast<float>(fitted));
    }
    entry.placed = TextLayout::Lay(chars, scale, box, glyphs, text.VisibleCharacterLimit());
    return entry.placed;
}

void TextLayoutCache::Trim() { std::erase_if(entries, [](const auto& item) { return !item.second.owner; }); }

}  // namespace engine::render
