#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/render/FontFace.h"
#include "engine/render/Glyph.h"
#include "engine/render/LineMetrics.h"
#include "engine/render/GlyphStyle.h"

namespace engine::render {

// Rendered glyphs of one face by character, pixel size and style, counting how often a glyph was
// found already rendered. The cache may outgrow its budget within a frame (references handed out
// stay valid until then); Trim, called between frames, empties it once it is over.
class GlyphCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{8} << 20;

    explicit GlyphCache(FontFace& face, std::size_t budgetBytes = kDefaultBudgetBytes)
        : face_(face), budget_(budgetBytes) {}

    const Glyph& Get(char32_t codePoint, int pixelSize, GlyphStyle style);
    const LineMetrics& Metrics(int pixelSize);
    // The face's kerning between two characters at a size, in pixels.
    float Kerning(char32_t left, char32_t right, int pixelSize);
    // True when it emptied the cache.
    bool Trim();

    std::uint64_t Hits() const { return hits_; }
    std::uint64_t Misses() const { return misses_; }
    // Hits over lookups; 0 before the first lookup.
    double HitRate() const;
    void ResetCounters() { hits_ = misses_ = 0; }
    std::size_t Bytes() const { return bytes_; }
    // Counts the times Trim emptied the cache: glyph references from before a change are stale.
    std::uint64_t Generation() const { return generation_; }

private:
    struct Key {
        char32_t codePoint;
        int pixelSize;
        GlyphStyle style;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    FontFace& face_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::map<int, LineMetrics> metrics_;
    struct PairKey {
        char32_t left;
        char32_t right;
        int pixelSize;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& key) const noexcept;
    };
    std::unordered_map<PairKey, float, PairKeyHash> kerning_;
    std::uint64_t generation_ = 0;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

}  // namespace engine::render
