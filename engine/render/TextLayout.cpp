/*
 * Turns styled characters into glyphs with pen positions. Measure makes one item per character,
 * LinesOf splits the items at line breaks and has BreakParagraph wrap each paragraph, Finish
 * measures each line, and Lay aligns the lines and places the glyphs. FitSize runs the same
 * measuring and breaking at trial sizes without placing anything. Items and characters share their
 * indices throughout, so an item must never be added or left out on its own.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

struct Item {
    const Glyph* glyph;
    float advance;
    int pixelSize;
    bool space;
    bool lineBreak;
};

// Covers the items from begin up to but not including end; width and metrics stay unset until
// Finish.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
    LineMetrics metrics;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
    static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）', U'」', U'』',
                                            U'】', U'》', U'〉', U'…', U'・', U'ー', U'～', U',',  U'.',  U'!',
                                            U'?',  U';',  U':',  U')',  U']',  U'}'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Needs i of at least 1. After a space the break comes before the next non-space, so a run of
// spaces stays with the line it ends.
bool CanBreakBefore(const std::vector<StyledChar>& chars, std::size_t i) {
    char32_t before = chars[i - 1].codePoint;
    char32_t here = chars[i].codePoint;
    if (IsSpace(before)) return !IsSpace(here);
    return (IsCjk(before) || IsCjk(here)) && !IsClosing(here);
}

std::vector<Item> Measure(const std::vector<StyledChar>& chars, float pixelsPerUnit, GlyphCache& glyphs) {
    std::vector<Item> items;
    items.reserve(chars.size());
    for (const StyledChar& c : chars) {
        int pixelSize = TextLayout::PixelSize(c.size, pixelsPerUnit);
        if (c.codePoint == U'\n') {
            items.push_back({nullptr, 0, pixelSize, false, true});
        } else if (c.codePoint < 0x20 && c.codePoint != U'\t') {
            // Other control characters keep an empty item so that the indices still match the
            // characters.
            items.push_back({nullptr, 0, pixelSize, false, false});
        } else {
            // A tab is as wide as four spaces.
            bool tab = c.codePoint == U'\t';
            const Glyph& glyph = glyphs.Get(tab ? U' ' : c.codePoint, pixelSize, c.style);
            // Two neighbours of one size and style stand as the font's kerning has them.
            const std::size_t i = items.size();
            // Kerning goes into the previous item's advance, since that moves the pen for this
            // glyph.
            if (i > 0 && items[i - 1].glyph && !tab && chars[i - 1].codePoint != U'\t' &&
                items[i - 1].pixelSize == pixelSize && chars[i - 1].style == c.style)
                items[i - 1].advance += glyphs.Kerning(chars[i - 1].codePoint, c.codePoint, pixelSize);
            items.push_back({&glyph, tab ? glyph.advance * 4 : glyph.advance, pixelSize, IsSpace(c.codePoint), false});
        }
    }
    return items;
}

// Trailing spaces count for the line's height but not its width, so right-aligned and centred text
// lines up by its last visible character.
void Finish(Line& line, const std::vector<Item>& items, int fallbackSize, GlyphCache& glyphs) {
    std::size_t last = line.end;
    while (last > line.begin && items[last - 1].space) --last;
    line.width = 0;
    for (std::size_t i = line.begin; i < last; ++i) line.width += items[i].advance;
    bool any = false;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const LineMetrics& m = glyphs.Metrics(items[i].pixelSize);
        if (!any) line.metrics = m;
        line.metrics.ascender = std::max(line.metrics.ascender, m.ascender);
        line.metrics.descender = std::min(line.metrics.descender, m.descender);
        line.metrics.lineHeight = std::max(line.metrics.lineHeight, m.lineHeight);
        any = true;
    }
    if (!any) line.metrics = glyphs.Metrics(fallbackSize);
}

// Breaks one paragraph (no line breaks inside) into lines.
void BreakParagraph(const std::vector<StyledChar>& chars, const std::vector<Item>& items, std::size_t begin,
                    std::size_t end, float maxWidth, std::vector<Line>& lines) {
    std::size_t lineStart = begin;
    float width = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > lineStart && CanBreakBefore(chars, i)) lastBreak = i;
        bool overflows = maxWidth > 0 && width + items[i].advance > maxWidth;
        // With a width of 50 and advances of 10, "abc def" reaches 50 at d and overflows at e; the
        // last break is before d, so the line takes items 0 to 3 and the next starts at 4.
        // Requiring i > lineStart leaves at least one character on a line, so a character wider
        // than the box cannot stall the loop.
        if (overflows && i > lineStart && !items[i].space) {
            std::size_t lineEnd = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, lineEnd, 0, {}});
            lineStart = lineEnd;
            lastBreak = lineStart;
            width = 0;
            // The loop's ++i brings this back to lineStart, which is at least 1 here, so the
            // subtraction cannot wrap around.
            i = lineStart - 1;  // measure the carried-over characters again
            continue;
        }
        width += items[i].advance;
    }
    lines.push_back({lineStart, end, 0, {}});
}

// Relies on the alignments being numbered row by row, three to a row: index 5 gives 5 % 3 = 2, so
// 1.0 across, and 5 / 3 = 1, so 0.5 down.
float Fraction(gui::TextAlignment alignment, bool horizontal) {
    int index = static_cast<int>(alignment);
    int part = horizontal ? index % 3 : index / 3;
    return static_cast<float>(part) * 0.5f;
}

}  // namespace

int TextLayout::PixelSize(float size, float pixelsPerUnit) {
    float pixels = size * pixelsPerUnit;
    // Written as a negation so that NaN also ends up as 1.
    if (!(pixels >= 1)) return 1;
    return static_cast<int>(std::lround(std::min(pixels, 4096.0f)));
}

namespace {

// The lines of a laid-out text, measured, and their height; lines that do not fit a truncating box
// whole are dropped.
std::vector<Line> LinesOf(const std::vector<StyledChar>& chars, const std::vector<Item>& items, const TextBox& box,
                          GlyphCache& glyphs, float& total) {
    std::vector<Line> lines;
    std::size_t paragraph = 0;
    // The step past the last item closes the final paragraph. Text "a" plus a line break therefore
    // gives two lines, the second empty, and the break itself belongs to neither.
    for (std::size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && !items[i].lineBreak) continue;
        BreakParagraph(chars, items, paragraph, i, box.wrap ? box.width : 0, lines);
        paragraph = i + 1;
    }
    total = 0;
    std::size_t kept = 0;
    for (Line& line : lines) {
        // An empty line takes its height from the item at its start, or from the last item when it
        // lies past the end. Items must not be empty, or size() - 1 would wrap around; both
        // callers return early for empty text.
        Finish(line, items, items[std::min(line.begin, items.size() - 1)].pixelSize, glyphs);
        // The first line that does not fit ends the text, even if a later, lower one would have
        // fitted.
        if (box.truncate && total + line.metrics.lineHeight > box.height) break;
        total += line.metrics.lineHeight;
        ++kept;
    }
    lines.resize(kept);
    return lines;
}

}  // namespace

std::vector<StyledChar> TextLayout::Scaled(std::vector<StyledChar> chars, float baseSize, float size) {
    float k = baseSize > 0 ? size / baseSize : 1;
    for (StyledChar& c : chars) c.size *= k;
    return chars;
}

int TextLayout::FitSize(const std::vector<StyledChar>& chars, float baseSize, float pixelsPerUnit, const TextBox& box,
                        GlyphCache& glyphs, int minSize, int maxSize) {
    // A truncating box would drop the lines that do not fit, and the total height would then
    // always seem to fit.
    TextBox open = box;
    open.truncate = false;
    auto fits = [&](int size) {
        std::vector<StyledChar> sized = Scaled(chars, baseSize, static_cast<float>(size));
        std::vector<Item> items = Measure(sized, pixelsPerUnit, glyphs);
        float total = 0;
        std::vector<Line> lines = LinesOf(sized, items, open, glyphs, total);
        if (total > box.height) return false;
        for (const Line& line : lines)
            if (line.width > box.width) return false;
        return true;
    };
    // Fitting shrinks as the size grows, so the largest fitting size is found by halving.
    int low = minSize;
    int high = maxSize;
    if (chars.empty() || high <= low || !fits(low)) return low;
    while (low < high) {
        // Rounds up so that the range shrinks: with low 10 and high 11 it tries 11, whereas
        // rounding down would try 10 again and again. Low is always a size that fits.
        int middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::vector<PlacedGlyph> TextLayout::Lay(const std::vector<StyledChar>& chars, float pixelsPerUnit, const TextBox& box,
                                         GlyphCache& glyphs, int visibleLimit) {
    std::vector<PlacedGlyph> placed;
    if (chars.empty()) return placed;
    std::vector<Item> items = Measure(chars, pixelsPerUnit, glyphs);
    float total = 0;
    std::vector<Line> lines = LinesOf(chars, items, box, glyphs, total);
    // The limit applies after the lines are broken and aligned, so revealing a text bit by bit
    // does not move the characters already shown.
    std::size_t limit = visibleLimit < 0 ? items.size() : std::min(items.size(), static_cast<std::size_t>(visibleLimit));
    // A text taller than its box makes this negative: a total of 120 in a height of 100, centred,
    // starts at -10 and sticks out equally above and below.
    float top = (box.height - total) * Fraction(box.alignment, false);
    for (const Line& line : lines) {
        float baseline = top + line.metrics.ascender;
        float x = (box.width - line.width) * Fraction(box.alignment, true);
        for (std::size_t i = line.begin; i < line.end && i < limit; ++i) {
            if (items[i].glyph && !items[i].space) placed.push_back({items[i].glyph, x, baseline, chars[i].color});
            x += items[i].advance;
        }
        top += line.metrics.lineHeight;
    }
    return placed;
}

}  // namespace engine::render
