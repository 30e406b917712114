/*
 * Answers glyph, kerning and metrics lookups from maps, asking the face only on a miss. Glyphs and
 * kerning pairs add to a byte count that Trim compares with the budget; lookups themselves never
 * evict, so references stay valid while a frame is being drawn.
 */
#include "engine/render/GlyphCache.h"

namespace engine::render {

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const noexcept {
    // The style takes bits 0 and 1, the size starts at bit 2 and the character at bit 24. Should
    // fields overlap, keys merely collide, since equality compares them in full.
    std::uint64_t packed = static_cast<std::uint64_t>(key.codePoint) << 24 ^ static_cast<std::uint64_t>(key.pixelSize) << 2 ^
                           (key.style.bold ? 1u : 0u) ^ (key.style.italic ? 2u : 0u);
    return std::hash<std::uint64_t>{}(packed);
}

const Glyph& GlyphCache::Get(char32_t codePoint, int pixelSize, GlyphStyle style) {
    Key key{codePoint, pixelSize, style};
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) {
        ++hits_;
        return found->second;
    }
    ++misses_;
    // The reference survives later insertions: an unordered_map does not move its elements when it
    // rehashes.
    Glyph& glyph = glyphs_.emplace(key, face_.Render(codePoint, pixelSize, style)).first->second;
    bytes_ += sizeof(Glyph) + glyph.mask.values.size();
    return glyph;
}

std::size_t GlyphCache::PairKeyHash::operator()(const PairKey& key) const noexcept {
    std::uint64_t packed = static_cast<std::uint64_t>(key.left) << 40 ^ static_cast<std::uint64_t>(key.right) << 16 ^
                           static_cast<std::uint64_t>(key.pixelSize);
    return std::hash<std::uint64_t>{}(packed);
}

float GlyphCache::Kerning(char32_t left, char32_t right, int pixelSize) {
    const PairKey key{left, right, pixelSize};
    auto found = kerning_.find(key);
    if (found != kerning_.end()) return found->second;
    // An estimate of the entry's payload, without the map's own overhead.
    bytes_ += sizeof(PairKey) + sizeof(float);
    return kerning_.emplace(key, face_.Kerning(left, right, pixelSize)).first->second;
}

const LineMetrics& GlyphCache::Metrics(int pixelSize) {
    auto found = metrics_.find(pixelSize);
    if (found == metrics_.end()) found = metrics_.emplace(pixelSize, face_.Metrics(pixelSize)).first;
    return found->second;
}

bool GlyphCache::Trim() {
    // Exactly at the budget is still within it. Metrics stay, as they are not counted in the
    // bytes, and so do the hit counters.
    if (bytes_ <= budget_) return false;
    glyphs_.clear();
    kerning_.clear();
    bytes_ = 0;
    ++generation_;
    return true;
}

double GlyphCache::HitRate() const {
    std::uint64_t lookups = hits_ + misses_;
    return lookups == 0 ? 0.0 : static_cast<double>(hits_) / static_cast<double>(lookups);
}

}  // namespace engine::render
