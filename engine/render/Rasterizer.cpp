#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

namespace {

// A premultiplied colour packed as in TexelView: red in the low byte, alpha in the high one.
using Packed = std::uint32_t;

constexpr Packed kLowPair = 0x00FF00FF;

// A colour to multiply by, premultiplied, each channel 0 to 256 (256 keeps the value).
struct Tint {
    unsigned r;
    unsigned g;
    unsigned b;
    unsigned a;

    bool IsWhite() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

// Clamps into [low, high]; NaN goes to low, so no conversion to an integer ever sees it.
inline float SafeClamp(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

inline unsigned Fixed256(float channel) {
    return static_cast<unsigned>(SafeClamp(channel, 0.0f, 1.0f) * 256.0f + 0.5f);
}

inline Tint TintOf(float r, float g, float b, float a) {
    a = SafeClamp(a, 0.0f, 1.0f);
    return {Fixed256(r * a), Fixed256(g * a), Fixed256(b * a), Fixed256(a)};
}

inline unsigned Channel(Packed p, int shift) { return p >> shift & 0xFF; }

inline Packed Pack(unsigned r, unsigned g, unsigned b, unsigned a) { return r | g << 8 | b << 16 | a << 24; }

inline Packed Apply(Packed p, const Tint& t) {
    auto times = [](unsigned channel, unsigned factor) { return (channel * factor + 128) >> 8; };
    return Pack(times(Channel(p, 0), t.r), times(Channel(p, 8), t.g), times(Channel(p, 16), t.b),
                times(Channel(p, 24), t.a));
}

inline Packed Grey(Packed p) {
    unsigned y = (Channel(p, 0) * 77 + Channel(p, 8) * 150 + Channel(p, 16) * 29) >> 8;
    return Pack(y, y, y, Channel(p, 24));
}

// a + (b - a) * f / 256 on all four channels at once, two to a multiplication.
inline Packed Lerp(Packed a, Packed b, unsigned f) {
    unsigned keep = 256 - f;
    Packed low = ((a & kLowPair) * keep + (b & kLowPair) * f) >> 8 & kLowPair;
    Packed high = ((a >> 8 & kLowPair) * keep + (b >> 8 & kLowPair) * f) & ~kLowPair;
    return low | high;
}

// x * k / 255, rounded, on both channels of a pair.
inline Packed ScalePair(Packed pair, unsigned k) {
    Packed x = pair * k + 0x00800080;
    return (x + (x >> 8 & kLowPair)) >> 8 & kLowPair;
}

// Premultiplied source over the destination.
[[gnu::always_inline]] inline void Blend(gui::Color32& d, Packed s) {
    unsigned alpha = s >> 24;
    if (alpha == 0) return;
    if (alpha == 255) {
        d = std::bit_cast<gui::Color32>(s);
        return;
    }
    Packed dst = std::bit_cast<Packed>(d);
    unsigned keep = 255 - alpha;
    d = std::bit_cast<gui::Color32>(s + (ScalePair(dst & kLowPair, keep) | ScalePair(dst >> 8 & kLowPair, keep) << 8));
}

#if defined(__SSE2__)
// Four packed pixels with their channels widened to 16 bits: the first two pixels, then the last two.
struct Wide {
    __m128i low;
    __m128i high;
};

inline Wide Widen(__m128i pixels) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
}

inline __m128i Packed4(const Wide& w) { return _mm_packus_epi16(w.low, w.high); }

// One value per pixel (32-bit lanes, under 65536) on each of its four channels.
inline Wide Spread(__m128i perPixel) {
    const __m128i both = _mm_or_si128(perPixel, _mm_slli_epi32(perPixel, 16));
    return {_mm_unpacklo_epi32(both, both), _mm_unpackhi_epi32(both, both)};
}

// a + (b - a) * f / 256 on widened channels, weights f from 0 to 256: the same values as Lerp.
[[gnu::always_inline]] inline Wide Mix(const Wide& a, const Wide& b, const Wide& f) {
    const __m128i whole = _mm_set1_epi16(256);
    auto mix = [&](__m128i x, __m128i y, __m128i weight) {
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(y, weight));
        return _mm_srli_epi16(sum, 8);
    };
    return {mix(a.low, b.low, f.low), mix(a.high, b.high, f.high)};
}

inline __m128i Lerp4(__m128i a, __m128i b, unsigned f) {
    const __m128i weight = _mm_set1_epi16(static_cast<short>(f));
    return Packed4(Mix(Widen(a), Widen(b), Wide{weight, weight}));
}

// A tint's channels in the order of a pixel's, twice, for Tinted.
inline __m128i TintVector(const Tint& t) {
    return _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                         static_cast<short>(t.r), static_cast<short>(t.a), static_cast<short>(t.b),
                         static_cast<short>(t.g), static_cast<short>(t.r));
}

// Apply on widened channels.
[[gnu::always_inline]] inline Wide Tinted(const Wide& w, __m128i tint) {
    const __m128i half = _mm_set1_epi16(128);
    auto times = [&](__m128i channels) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channels, tint), half), 8); };
    return {times(w.low), times(w.high)};
}

inline __m128i Apply4(__m128i pixels, const Tint& t) { return Packed4(Tinted(Widen(pixels), TintVector(t))); }

// x * keep / 255, rounded as ScalePair rounds, on widened channels.
inline __m128i Keep4(__m128i channels, __m128i keep) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, keep), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

// Blend with one premultiplied source over count pixels; four at a time where the processor has
// 128-bit integer vectors, with the same rounding as Blend.
inline void BlendRun(gui::Color32* d, int count, Packed s) {
    unsigned alpha = s >> 24;
    if (alpha == 0) return;
    if (alpha == 255) {
        std::fill(d, d + count, std::bit_cast<gui::Color32>(s));
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
    const __m128i source = _mm_set1_epi32(static_cast<int>(s));
    for (; i + 4 <= count; i += 4) {
        const Wide dst = Widen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
        const __m128i kept = Packed4({Keep4(dst.low, keep), Keep4(dst.high, keep)});
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_add_epi32(kept, source));
    }
#endif
    for (; i < count; ++i) Blend(d[i], s);
}

// Blend of premultiplied sources s[0..count) over d[0..count): four pixels at a time where the
// processor has 128-bit integer vectors, with the same outcome as Blend on each.
inline void BlendSpan(gui::Color32* d, const Packed* s, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_srli_epi32(source, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), source);
            continue;
        }
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const Wide keep = Spread(_mm_sub_epi32(full, alpha));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const Wide wide = Widen(dst);
        __m128i blended = _mm_add_epi32(Packed4({Keep4(wide.low, keep.low), Keep4(wide.high, keep.high)}), source);
        // Blend leaves a pixel under a clear source as it is.
        blended = _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), blended);
    }
#endif
    for (; i < count; ++i) Blend(d[i], s[i]);
}

// Texture coordinates in texels, 16.16 fixed point, with the half-texel offset of texel centres.
struct Fixed {
    std::int64_t s;
    std::int64_t t;
};

inline std::int64_t ToFixed(float texels) {
    float fixed = SafeClamp(texels, -1e9f, 1e9f) * 65536.0f;
    return static_cast<std::int64_t>(fixed + (fixed >= 0 ? 0.5f : -0.5f));
}

// Floor and ceiling of values known to lie well inside the int range.
inline int Floor(float v) {
    int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}
inline int Ceil(float v) {
    int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

// The texels a sampler may read: columns [x0, x1] and rows [y0, y1], inclusive; coordinates
// beyond them are clamped, or wrapped around them when they repeat.
struct TexelBounds {
    int x0, y0, x1, y1;
    bool repeat = false;
};

inline int Within(std::int64_t v, int low, int high, bool repeat) {
    if (!repeat) return static_cast<int>(std::clamp<std::int64_t>(v, low, high));
    std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
    std::int64_t offset = (v - low) % span;
    return static_cast<int>(low + (offset < 0 ? offset + span : offset));
}

struct Taps {
    int x0, x1, y0, y1;
    unsigned fx, fy;
};

[[gnu::always_inline]] inline Taps TapsAt(Fixed at, const TexelBounds& b) {
    std::int64_t ix = at.s >> 16;
    std::int64_t iy = at.t >> 16;
    return {Within(ix, b.x0, b.x1, b.repeat), Within(ix + 1, b.x0, b.x1, b.repeat), Within(iy, b.y0, b.y1, b.repeat),
            Within(iy + 1, b.y0, b.y1, b.repeat),
            static_cast<unsigned>(at.s >> 8 & 0xFF), static_cast<unsigned>(at.t >> 8 & 0xFF)};
}

struct WhiteSampler {
    static constexpr bool kWhite = true;
    float width = 1;
    float height = 1;
    Packed Sample(Fixed) const { return 0xFFFFFFFF; }
};

struct TextureSampler {
    static constexpr bool kWhite = false;
    const Packed* texels;
    int stride;
    float width;
    float height;
    TexelBounds bounds;

    const Packed* Row(int y) const { return texels + static_cast<std::ptrdiff_t>(y) * stride; }
    [[gnu::always_inline]] Packed Sample(Fixed at) const {
        Taps t = TapsAt(at, bounds);
        const Packed* row0 = Row(t.y0);
        const Packed* row1 = Row(t.y1);
        return Lerp(Lerp(row0[t.x0], row0[t.x1], t.fx), Lerp(row1[t.x0], row1[t.x1], t.fx), t.fy);
    }
};

// A span whose texture rows stay the same (an upright quad): each texel column is blended between
// the two rows once, however many pixels it covers.
class RowSampler {
public:
    RowSampler(const TextureSampler& texture, Fixed at) : bounds_(texture.bounds) {
        Taps t = TapsAt(at, bounds_);
        row0_ = texture.Row(t.y0);
        row1_ = texture.Row(t.y1);
        fy_ = t.fy;
    }

    [[gnu::always_inline]] Packed Sample(std::int64_t s) {
        Load(s >> 16);
        return left_ == right_ ? left_ : Lerp(left_, right_, static_cast<unsigned>(s >> 8 & 0xFF));
    }
    // Whether the last sample's texel column pair is one colour: then every sample up to the next
    // column is the same.
    bool Flat() const { return left_ == right_; }
    // Whether the texel column pair of a sample at s is one colour.
    [[gnu::always_inline]] bool FlatAt(std::int64_t s) {
        Load(s >> 16);
        return left_ == right_;
    }

#if defined(__SSE2__)
    // The samples at s, s + step, s + 2 step and s + 3 step, the same as Sample's, their channels
    // widened, when the texel columns they read all lie inside the block (false otherwise).
    // fractions holds the four samples' column fractions.
    [[gnu::always_inline]] bool Sample4(std::int64_t s, std::int64_t step, const Wide& fractions, Wide& samples) {
        const std::int64_t first = s >> 16;
        const std::int64_t last = (s + 3 * step) >> 16;
        if (std::min(first, last) < bounds_.x0 || std::max(first, last) >= bounds_.x1) return false;
        if (first == last) {
            if (first != wideColumn_) {
                Load(first);
                wideColumn_ = first;
                wideLeft_ = Widen(_mm_set1_epi32(static_cast<int>(left_)));
                wideRight_ = Widen(_mm_set1_epi32(static_cast<int>(right_)));
            }
            samples = Mix(wideLeft_, wideRight_, fractions);
            return true;
        }
        const int c0 = static_cast<int>(first);
        const int c1 = static_cast<int>((s + step) >> 16);
        const int c2 = static_cast<int>((s + 2 * step) >> 16);
        const int c3 = static_cast<int>(last);
        auto texels = [&](const Packed* row, int offset) {
            return _mm_set_epi32(static_cast<int>(row[c3 + offset]), static_cast<int>(row[c2 + offset]),
                                 static_cast<int>(row[c1 + offset]), static_cast<int>(row[c0 + offset]));
        };
        __m128i left = texels(row0_, 0);
        __m128i right = texels(row0_, 1);
        if (fy_ != 0) {
            left = Lerp4(left, texels(row1_, 0), fy_);
            right = Lerp4(right, texels(row1_, 1), fy_);
        }
        samples = Mix(Widen(left), Widen(right), fractions);
        return true;
    }
#endif

private:
    // The texel column pair from column ix on, blended between the two rows.
    [[gnu::always_inline]] void Load(std::int64_t ix) {
        if (ix == column_) return;
        column_ = ix;
        int x0 = Within(ix, bounds_.x0, bounds_.x1, bounds_.repeat);
        int x1 = Within(ix + 1, bounds_.x0, bounds_.x1, bounds_.repeat);
        // Rows on texel centres (art upright at its own height) need no blend between them.
        left_ = fy_ == 0 ? row0_[x0] : Lerp(row0_[x0], row1_[x0], fy_);
        right_ = fy_ == 0 ? row0_[x1] : Lerp(row0_[x1], row1_[x1], fy_);
    }

    TexelBounds bounds_;
    const Packed* row0_;
    const Packed* row1_;
    unsigned fy_;
    std::int64_t column_ = INT64_MIN;
    Packed left_ = 0;
    Packed right_ = 0;
#if defined(__SSE2__)
    std::int64_t wideColumn_ = INT64_MIN;
    Wide wideLeft_{};
    Wide wideRight_{};
#endif
};

struct MaskSampler {
    static constexpr bool kWhite = false;
    const std::uint8_t* values;
    int stride;
    float width;
    float height;
    TexelBounds bounds;

    [[gnu::always_inline]] Packed Sample(Fixed at) const {
        Taps t = TapsAt(at, bounds);
        const std::uint8_t* row0 = values + static_cast<std::ptrdiff_t>(t.y0) * stride;
        const std::uint8_t* row1 = values + static_cast<std::ptrdiff_t>(t.y1) * stride;
        unsigned top = row0[t.x0] * (256 - t.fx) + row0[t.x1] * t.fx;
        unsigned bottom = row1[t.x0] * (256 - t.fx) + row1[t.x1] * t.fx;
        unsigned c = (top * (256 - t.fy) + bottom * t.fy) >> 16;
        return c * 0x01010101u;
    }
};

// The interpolated attributes: texture coordinates and the straight-alpha colour.
struct Attributes {
    float u, v, r, g, b, a;
};

struct Gradients {
    Attributes origin;  // at the first vertex
    Attributes dx;
    Attributes dy;
    float x0;
    float y0;

    Attributes At(float x, float y) const {
        float ox = x - x0;
        float oy = y - y0;
        return {origin.u + dx.u * ox + dy.u * oy, origin.v + dx.v * ox + dy.v * oy, origin.r + dx.r * ox + dy.r * oy,
                origin.g + dx.g * ox + dy.g * oy, origin.b + dx.b * ox + dy.b * oy, origin.a + dx.a * ox + dy.a * oy};
    }
};

Gradients GradientsOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float area) {
    float e1y = b.y - a.y;
    float e2y = c.y - a.y;
    float e1x = b.x - a.x;
    float e2x = c.x - a.x;
    auto plane = [&](float fa, float fb, float fc, float& ddx, float& ddy) {
        ddx = ((fb - fa) * e2y - (fc - fa) * e1y) / area;
        ddy = ((fc - fa) * e1x - (fb - fa) * e2x) / area;
    };
    Gradients g{};
    g.x0 = a.x;
    g.y0 = a.y;
    g.origin = {a.u, a.v, a.color.r, a.color.g, a.color.b, a.color.a};
    plane(a.u, b.u, c.u, g.dx.u, g.dy.u);
    plane(a.v, b.v, c.v, g.dx.v, g.dy.v);
    plane(a.color.r, b.color.r, c.color.r, g.dx.r, g.dy.r);
    plane(a.color.g, b.color.g, c.color.g, g.dx.g, g.dy.g);
    plane(a.color.b, b.color.b, c.color.b, g.dx.b, g.dy.b);
    plane(a.color.a, b.color.a, c.color.a, g.dx.a, g.dy.a);
    return g;
}

// One edge as A x + B y + C >= 0 inside, and where it crosses a row: x = slope * y + offset. Both
// triangles that share an edge compute it from the same vertex, so their values are exact negatives
// (and their crossings equal), and the tie rule gives each centre to one of them.
struct Edge {
    float a;
    float b;
    float c;
    bool inclusive;
    float slope;
    float offset;
};

Edge EdgeOf(const RasterVertex& p, const RasterVertex& q) {
    bool forward = p.x < q.x || (p.x == q.x && p.y < q.y);
    const RasterVertex& from = forward ? p : q;
    const RasterVertex& to = forward ? q : p;
    float a = from.y - to.y;
    float b = to.x - from.x;
    float c = -(a * from.x + b * from.y);
    float slope = a == 0 ? 0 : -b / a;
    float offset = a == 0 ? 0 : -c / a;
    if (!forward) {
        a = -a;
        b = -b;
        c = -c;
    }
    return {a, b, c, a > 0 || (a == 0 && b > 0), slope, offset};
}

// Narrows [first, last] (pixel columns, inclusive) to the centres inside the edge on row centre yc.
void Narrow(const Edge& e, float yc, int& first, int& last) {
    if (e.a == 0) {
        float rest = e.b * yc + e.c;
        if (rest < 0 || (rest == 0 && !e.inclusive)) last = first - 1;
        return;
    }
    // Far-off crossings are brought near the row's ends, where they decide the same way.
    float t = SafeClamp(e.slope * yc + e.offset - 0.5f, static_cast<float>(first) - 2, static_cast<float>(last) + 2);
    if (e.a > 0) {
        first = std::max(first, e.inclusive ? Ceil(t) : Floor(t) + 1);
    } else {
        last = std::min(last, e.inclusive ? Floor(t) : Ceil(t) - 1);
    }
}

bool Passes(const gui::StencilSettings& st, std::uint8_t value) {
    int ref = st.ref & st.readMask;
    int have = value & st.readMask;
    switch (st.comp) {
        case gui::CompareFunction::Never: return false;
        case gui::CompareFunction::Less: return ref < have;
        case gui::CompareFunction::Equal: return ref == have;
        case gui::CompareFunction::LessEqual: return ref <= have;
        case gui::CompareFunction::Greater: return ref > have;
        case gui::CompareFunction::NotEqual: return ref != have;
        case gui::CompareFunction::GreaterEqual: return ref >= have;
        case gui::CompareFunction::Disabled:
        case gui::CompareFunction::Always: return true;
    }
    return true;
}

std::uint8_t Operated(const gui::StencilSettings& st, std::uint8_t value) {
    int result = value;
    switch (st.op) {
        case gui::StencilOp::Keep: return value;
        case gui::StencilOp::Zero: result = 0; break;
        case gui::StencilOp::Replace: result = st.ref; break;
        case gui::StencilOp::IncrementSaturate: result = std::min(value + 1, 255); break;
        case gui::StencilOp::DecrementSaturate: result = std::max(value - 1, 0); break;
        case gui::StencilOp::Invert: result = ~value; break;
        case gui::StencilOp::IncrementWrap: result = value + 1; break;
        case gui::StencilOp::DecrementWrap: result = value - 1; break;
    }
    return static_cast<std::uint8_t>((value & ~st.writeMask) | (result & st.writeMask));
}

// How a shaded pixel reaches the frame: blended over it, replacing it, or through a stencil test.
struct BlendWriter {
    static constexpr bool kPlain = true;
    void StartRow(int) {}
    [[gnu::always_inline]] void Put(gui::Color32* row, int x, Packed s) { Blend(row[x], s); }
    void PutRun(gui::Color32* row, int x, int count, Packed s) { BlendRun(row + x, count, s); }
    void PutSpan(gui::Color32* row, int x, int count, const Packed* s) { BlendSpan(row + x, s, count); }
};

struct OpaqueWriter {
    static constexpr bool kPlain = false;
    void StartRow(int) {}
    [[gnu::always_inline]] void Put(gui::Color32* row, int x, Packed s) {
        row[x] = std::bit_cast<gui::Color32>(s | 0xFF000000u);
    }
    void PutRun(gui::Color32* row, int x, int count, Packed s) {
        std::fill(row + x, row + x + count, std::bit_cast<gui::Color32>(s | 0xFF000000u));
    }
    void PutSpan(gui::Color32* row, int x, int count, const Packed* s) {
        for (int i = 0; i < count; ++i) row[x + i] = std::bit_cast<gui::Color32>(s[i] | 0xFF000000u);
    }
};

// The outcome of a stencil test for each stencil value: whether it passes, and the value after.
struct StencilTable {
    bool passes[256];
    std::uint8_t next[256];
    bool keeps = true;  // no stencil value changes

    explicit StencilTable(const gui::StencilSettings& settings) {
        for (int v = 0; v < 256; ++v) {
            passes[v] = Passes(settings, static_cast<std::uint8_t>(v));
            next[v] = Operated(settings, static_cast<std::uint8_t>(v));
            keeps = keeps && next[v] == v;
        }
    }
};

// The table of the settings drawn with last: triangles in a row mostly share them.
const StencilTable& TableFor(const gui::StencilSettings& settings) {
    static gui::StencilSettings last;
    static StencilTable table(last);
    if (!(settings == last)) {
        last = settings;
        table = StencilTable(settings);
    }
    return table;
}

struct StencilWriter {
    static constexpr bool kPlain = false;
    std::uint8_t* plane;
    int stride;
    const StencilTable& table;
    bool colorWrite;
    bool opaque;
    std::uint8_t* row = nullptr;

    void StartRow(int y) { row = plane + static_cast<std::ptrdiff_t>(y) * stride; }
    [[gnu::always_inline]] void Put(gui::Color32* pixels, int x, Packed s) {
        std::uint8_t& value = row[x];
        if (!table.passes[value]) return;
        if (colorWrite) {
            if (opaque) {
                pixels[x] = std::bit_cast<gui::Color32>(s | 0xFF000000u);
            } else {
                Blend(pixels[x], s);
            }
        }
        if (s >> 24) value = table.next[value];
    }
    void PutRun(gui::Color32* pixels, int x, int count, Packed s) {
        EachPassingRun(x, count, [&](int start, int end) {
            if (colorWrite) {
                if (opaque) {
                    OpaqueWriter{}.PutRun(pixels, start, end - start, s);
                } else {
                    BlendRun(pixels + start, end - start, s);
                }
            }
            if (s >> 24 && !table.keeps) OperateAll(start, end);
        });
    }
    void PutSpan(gui::Color32* pixels, int x, int count, const Packed* s) {
        EachPassingRun(x, count, [&](int start, int end) {
            const Packed* from = s + (start - x);
            if (colorWrite) {
                if (opaque) {
                    OpaqueWriter{}.PutSpan(pixels, start, end - start, from);
                } else {
                    BlendSpan(pixels + start, from, end - start);
                }
            }
            if (!table.keeps) Operate(start, end, [&](int i) { return (from[i - start] >> 24) != 0; });
        });
    }

private:
    // Calls visit(start, end) for each run [start, end) of pixels from x on whose stencil values pass.
    template <class Visit>
    void EachPassingRun(int x, int count, Visit&& visit) {
        const int end = x + count;
        for (int i = x; i < end;) {
            while (i < end && !table.passes[row[i]]) ++i;
            const int start = i;
            while (i < end && table.passes[row[i]]) i = SameValueEnd(i, end);
            if (i > start) visit(start, i);
        }
    }
    // The end of the run of pixels from i on (at least one, up to end) that share i's stencil value:
    // compared sixteen at a time where the processor can, then four, then one.
    int SameValueEnd(int i, int end) const {
        const std::uint8_t value = row[i];
        int j = i + 1;
#if defined(__SSE2__)
        const __m128i values = _mm_set1_epi8(static_cast<char>(value));
        while (j + 16 <= end &&
               _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + j)), values)) ==
                   0xFFFF)
            j += 16;
#endif
        const std::uint32_t four = value * 0x01010101u;
        for (std::uint32_t next; j + 4 <= end && (std::memcpy(&next, row + j, 4), next == four);) j += 4;
        while (j < end && row[j] == value) ++j;
        return j;
    }
    // The stencil operation on every pixel of [start, end), a run of one value at a time.
    void OperateAll(int start, int end) {
        for (int i = start; i < end;) {
            const int j = SameValueEnd(i, end);
            std::memset(row + i, table.next[row[i]], static_cast<std::size_t>(j - i));
            i = j;
        }
    }
    // The stencil operation on the pixels of [start, end) that were drawn with any opacity.
    template <class Drawn>
    void Operate(int start, int end, Drawn&& drawn) {
        for (int i = start; i < end; ++i)
            if (drawn(i)) row[i] = table.next[row[i]];
    }
};

// Texel steps (16.16) below a quarter texel per pixel: stretched art, where runs of one column pay.
constexpr std::int64_t kRunStep = 1 << 14;

// How many samples from s on, stepping by step, stay in the texel column of s (at most limit).
inline int SameColumnRun(std::int64_t s, std::int64_t step, int limit) {
    std::int64_t columnStart = s >> 16 << 16;
    std::int64_t run;
    if (step > 0) {
        run = (columnStart + 65536 - s + step - 1) / step;
    } else if (step < 0) {
        run = (s - columnStart) / -step + 1;
    } else {
        run = limit;
    }
    return static_cast<int>(std::clamp<std::int64_t>(run, 1, limit));
}

// Pixels shaded at once before they reach the writer.
constexpr int kChunk = 64;

// count texels of a row, blended towards the row below by fy, tinted and made grey as asked.
template <bool IsGrey>
void ShadeTexels(const Packed* top, const Packed* bottom, unsigned fy, const Tint& uniform, Packed* shaded, int count) {
    const bool white = uniform.IsWhite();
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
        if (fy != 0) texels = Lerp4(texels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i)), fy);
        if (!white) texels = Apply4(texels, uniform);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shaded + i), texels);
    }
#endif
    for (; i < count; ++i) {
        Packed s = fy == 0 ? top[i] : Lerp(top[i], bottom[i], fy);
        shaded[i] = white ? s : Apply(s, uniform);
    }
    if constexpr (IsGrey) {
        for (i = 0; i < count; ++i) shaded[i] = Grey(shaded[i]);
    }
}

// count coverage values in one tint, premultiplied: four at a time where the processor can. An
// uncovered pixel shades clear, which every writer leaves as it is.
inline void ShadeCoverage(const std::uint8_t* coverage, int count, const Tint& tint, Packed* shaded) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i channels = TintVector(tint);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage + i, 4);
        if (four == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(shaded + i), zero);
            continue;
        }
        // Each coverage value on the four channels of its pixel.
        const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        const Wide spread{_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shaded + i), Packed4(Tinted(spread, channels)));
    }
#endif
    for (; i < count; ++i) shaded[i] = coverage[i] == 0 ? 0 : Apply(coverage[i] * 0x01010101u, tint);
}

// A span whose pixels land on texel centres one to one (art drawn at its own size on whole pixels):
// each pixel takes its texel, blended between the two rows only when they are apart. Texels that
// need no change go to the writer straight from the texture's row.
template <bool IsGrey, class Writer>
void CopySpan(gui::Color32* row, int first, int last, const TextureSampler& sampler, Fixed texel, const Tint& uniform,
              Writer& writer) {
    const Taps taps = TapsAt(texel, sampler.bounds);
    const Packed* row0 = sampler.Row(taps.y0);
    const Packed* row1 = sampler.Row(taps.y1);
    const bool direct = uniform.IsWhite() && !IsGrey && taps.fy == 0;
    const int x0 = sampler.bounds.x0;
    const int x1 = sampler.bounds.x1;
    std::int64_t column = texel.s >> 16;
    Packed shaded[kChunk];
    for (int x = first; x <= last;) {
        const std::int64_t left = last - x + 1;
        int count;
        if (column >= x0 && column <= x1) {
            count = static_cast<int>(std::min(left, x1 - column + 1));
            if (direct) {
                writer.PutSpan(row, x, count, row0 + column);
                x += count;
                column += count;
                continue;
            }
            count = std::min(count, kChunk);
            ShadeTexels<IsGrey>(row0 + column, row1 + column, taps.fy, uniform, shaded, count);
        } else {
            // Texels clamped to the block's edge: up to where it begins, or all the rest past its end.
            count = static_cast<int>(std::min<std::int64_t>(column < x0 ? std::min(left, x0 - column) : left, kChunk));
            const int edge = column < x0 ? x0 : x1;
            ShadeTexels<IsGrey>(row0 + edge, row1 + edge, taps.fy, uniform, shaded, 1);
            std::fill(shaded + 1, shaded + count, shaded[0]);
        }
        writer.PutSpan(row, x, count, shaded);
        x += count;
        column += count;
    }
}

// A span whose texture rows stay the same (an upright quad), sampled column by column: four pixels
// at a time inside the texel block, runs of one colour whole, in chunks to the writer.
template <bool IsGrey, class Writer>
void RowSpan(gui::Color32* row, int first, int last, const TextureSampler& sampler, Fixed texel, std::int64_t step,
             const Tint& uniform, Writer& writer) {
    const bool white = uniform.IsWhite();
    // A run is worth its division only where a texel spans several pixels.
    const bool runs = std::abs(step) < kRunStep;
    RowSampler columns(sampler, texel);
    Packed shaded[kChunk];
    int pending = 0;
    int start = first;
    auto flush = [&] {
        if (pending > 0) writer.PutSpan(row, start, pending, shaded);
        pending = 0;
    };
#if defined(__SSE2__)
    // The low 32 bits of the next four samples' positions, whose second byte is their column fraction.
    __m128i positions = _mm_setzero_si128();
    bool synced = false;
    const __m128i advance = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(4 * step)));
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i tint = TintVector(uniform);
#endif
    for (int x = first; x <= last;) {
        if (pending + 4 > kChunk) flush();
        if (pending == 0) start = x;
#if defined(__SSE2__)
        if (x + 3 <= last && !(runs && columns.FlatAt(texel.s))) {
            if (!synced) {
                auto low = [&](int k) { return static_cast<int>(static_cast<std::uint32_t>(texel.s + k * step)); };
                positions = _mm_set_epi32(low(3), low(2), low(1), low(0));
                synced = true;
            }
            Wide four;
            if (columns.Sample4(texel.s, step, Spread(_mm_and_si128(_mm_srli_epi32(positions, 8), byte)), four)) {
                if (!white) four = Tinted(four, tint);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(shaded + pending), Packed4(four));
                if constexpr (IsGrey) {
                    for (int i = pending; i < pending + 4; ++i) shaded[i] = Grey(shaded[i]);
                }
                positions = _mm_add_epi32(positions, advance);
                pending += 4;
                x += 4;
                texel.s += 4 * step;
                continue;
            }
        }
        synced = false;
#endif
        Packed s = columns.Sample(texel.s);
        const int run = runs && columns.Flat() ? SameColumnRun(texel.s, step, last - x + 1) : 1;
        if (!white) s = Apply(s, uniform);
        if constexpr (IsGrey) s = Grey(s);
        if (run == 1) {
            shaded[pending++] = s;
        } else {
            flush();
            writer.PutRun(row, x, run, s);
        }
        x += run;
        texel.s += step * run;
    }
    flush();
}

template <class Sampler, bool Varying, bool IsGrey, class Writer>
void FillSpan(gui::Color32* row, int first, int last, Attributes at, const Attributes& step, const Sampler& sampler,
              const Tint& uniform, Writer& writer) {
    if constexpr (Sampler::kWhite && !Varying) {
        Packed solid = Apply(0xFFFFFFFF, uniform);
        if constexpr (IsGrey) solid = Grey(solid);
        writer.PutRun(row, first, last - first + 1, solid);
        return;
    }
    Fixed texel{ToFixed(at.u * sampler.width - 0.5f), ToFixed(at.v * sampler.height - 0.5f)};
    Fixed texelStep{ToFixed(step.u * sampler.width), ToFixed(step.v * sampler.height)};
    bool white = uniform.IsWhite();
    if constexpr (std::is_same_v<Sampler, TextureSampler> && !Varying) {
        if (texelStep.t == 0 && texelStep.s == 65536 && (texel.s & 0xFFFF) == 0 && !sampler.bounds.repeat) {
            CopySpan<IsGrey>(row, first, last, sampler, texel, uniform, writer);
            return;
        }
        if (texelStep.t == 0) {
            RowSpan<IsGrey>(row, first, last, sampler, texel, texelStep.s, uniform, writer);
            return;
        }
    }
    for (int x = first; x <= last; ++x) {
        Packed s = sampler.Sample(texel);
        if constexpr (Varying) {
            s = Apply(s, TintOf(at.r, at.g, at.b, at.a));
            at.r += step.r;
            at.g += step.g;
            at.b += step.b;
            at.a += step.a;
        } else if (!white) {
            s = Apply(s, uniform);
        }
        if constexpr (IsGrey) s = Grey(s);
        writer.Put(row, x, s);
        texel.s += texelStep.s;
        texel.t += texelStep.t;
    }
}

// What is filled: a triangle, or an upright rectangle of two triangles that share the diagonal
// from the first corner to the third, with their attributes varying alike over both. Its corners
// wind so that the first three make a positive area.
struct Shape {
    const RasterVertex* corners[4];
    int count;
    float area;
};

template <class Sampler, bool Varying, bool IsGrey, class Writer>
void Fill(FrameBuffer& frame, const Shape& shape, const PixelRect& clip, const Sampler& sampler, Writer& writer) {
    const RasterVertex& a = *shape.corners[0];
    Edge edges[4];
    float minX = a.x, maxX = a.x, minY = a.y, maxY = a.y;
    for (int i = 0; i < shape.count; ++i) {
        const RasterVertex& p = *shape.corners[i];
        edges[i] = EdgeOf(p, *shape.corners[(i + 1) % shape.count]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Gradients g = GradientsOf(a, *shape.corners[1], *shape.corners[2], shape.area);
    Tint uniform = TintOf(a.color.r, a.color.g, a.color.b, a.color.a);
    auto within = [](float value, int low, int high) {
        return SafeClamp(value, static_cast<float>(low), static_cast<float>(high));
    };
    int top = static_cast<int>(std::floor(within(minY, clip.y0, clip.y1)));
    int bottom = static_cast<int>(std::ceil(within(maxY, clip.y0, clip.y1)));
    int left = static_cast<int>(std::floor(within(minX, clip.x0, clip.x1)));
    int right = static_cast<int>(std::ceil(within(maxX, clip.x0, clip.x1))) - 1;
    // An upright edge crosses every row at the same column: it narrows the rows once. A level edge
    // keeps a row whole or leaves it out, and the rows it leaves out lie beyond it: it shortens the
    // run of rows once.
    const Edge* moving[4];
    const Edge* level[4];
    int movingCount = 0;
    int levelCount = 0;
    for (int i = 0; i < shape.count; ++i) {
        if (edges[i].a != 0 && edges[i].slope == 0) {
            Narrow(edges[i], static_cast<float>(top) + 0.5f, left, right);
        } else if (edges[i].a == 0) {
            level[levelCount++] = &edges[i];
        } else {
            moving[movingCount++] = &edges[i];
        }
    }
    if (left > right) return;
    auto leftOut = [&](int y) {
        for (int i = 0; i < levelCount; ++i) {
            int first = left;
            int last = right;
            Narrow(*level[i], static_cast<float>(y) + 0.5f, first, last);
            if (first > last) return true;
        }
        return false;
    };
    while (top < bottom && leftOut(top)) ++top;
    while (bottom > top && leftOut(bottom - 1)) --bottom;
    for (int y = top; y < bottom; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        int first = left;
        int last = right;
        for (int i = 0; i < movingCount; ++i) Narrow(*moving[i], yc, first, last);
        if (first > last) continue;
        Attributes at = g.At(static_cast<float>(first) + 0.5f, yc);
        writer.StartRow(y);
        FillSpan<Sampler, Varying, IsGrey>(frame.Row(y), first, last, at, g.dx, sampler, uniform, writer);
    }
}

template <class Sampler, class Writer>
void FillWith(FrameBuffer& frame, const Shape& shape, const PixelRect& clip, bool grey, const Sampler& sampler,
              Writer& writer) {
    bool varying = false;
    for (int i = 1; i < shape.count; ++i) varying = varying || !(shape.corners[i]->color == shape.corners[0]->color);
    if (grey) {
        if (varying) {
            Fill<Sampler, true, true>(frame, shape, clip, sampler, writer);
        } else {
            Fill<Sampler, false, true>(frame, shape, clip, sampler, writer);
        }
    } else if (varying) {
        Fill<Sampler, true, false>(frame, shape, clip, sampler, writer);
    } else {
        Fill<Sampler, false, false>(frame, shape, clip, sampler, writer);
    }
}

// Calls draw with the writer a stencil test (or none) and opacity ask for.
template <class Draw>
void WithWriter(FrameBuffer& frame, const gui::StencilSettings* stencil, bool opaque, Draw&& draw) {
    if (stencil) {
        StencilWriter writer{frame.Stencil(), frame.Width(), TableFor(*stencil), stencil->colorWrite, opaque};
        draw(writer);
    } else if (opaque) {
        OpaqueWriter writer;
        draw(writer);
    } else {
        BlendWriter writer;
        draw(writer);
    }
}

template <class Sampler>
void FillWith(FrameBuffer& frame, const Shape& shape, const PixelRect& clip, const RasterState& state,
              const Sampler& sampler) {
    WithWriter(frame, state.stencil, state.opaque,
               [&](auto& writer) { FillWith(frame, shape, clip, state.grey, sampler, writer); });
}

// Picks the sampler the state asks for.
void Draw(FrameBuffer& frame, const Shape& shape, const PixelRect& bounds, const RasterState& state) {
    PixelRect clip = state.clip.Intersect(bounds);
    if (clip.Empty()) return;
    if (!state.texture.Empty()) {
        const TexelView& t = state.texture;
        PixelRect whole{0, 0, t.width, t.height};
        PixelRect block = state.texels.Empty() ? whole : state.texels.Intersect(whole);
        if (block.Empty()) return;
        TextureSampler sampler{t.texels, t.width, static_cast<float>(t.width), static_cast<float>(t.height),
                               {block.x0, block.y0, block.x1 - 1, block.y1 - 1, state.repeat}};
        FillWith(frame, shape, clip, state, sampler);
    } else if (state.mask) {
        const CoverageMask& m = *state.mask;
        if (m.Empty()) return;
        MaskSampler sampler{m.values.data(), m.width, static_cast<float>(m.width), static_cast<float>(m.height),
                            {0, 0, m.width - 1, m.height - 1}};
        FillWith(frame, shape, clip, state, sampler);
    } else {
        FillWith(frame, shape, clip, state, WhiteSampler{});
    }
}

// The rows of Rasterizer::DrawRepeated inside clip: each row's texels, from the column the row
// starts at, straight to the writer when they need no change, else shaded in chunks.
template <bool IsGrey, class Writer>
void RepeatRows(FrameBuffer& frame, const PixelRect& area, const PixelRect& clip, const TexelView& texture,
                const PixelRect& block, const Tint& tint, Writer& writer) {
    const int width = block.x1 - block.x0;
    const int height = block.y1 - block.y0;
    const bool direct = tint.IsWhite() && !IsGrey;
    Packed shaded[kChunk];
    for (int y = clip.y0; y < clip.y1; ++y) {
        const int texelRow = block.y0 + (area.y1 - 1 - y) % height;
        const Packed* texels = texture.texels + static_cast<std::ptrdiff_t>(texelRow) * texture.width + block.x0;
        gui::Color32* row = frame.Row(y);
        writer.StartRow(y);
        int column = (clip.x0 - area.x0) % width;
        for (int x = clip.x0; x < clip.x1;) {
            const int count = std::min(width - column, clip.x1 - x);
            if (direct) {
                writer.PutSpan(row, x, count, texels + column);
            } else {
                for (int done = 0; done < count; done += kChunk) {
                    const int chunk = std::min(kChunk, count - done);
                    ShadeTexels<IsGrey>(texels + column + done, texels + column + done, 0, tint, shaded, chunk);
                    writer.PutSpan(row, x + done, chunk, shaded);
                }
            }
            x += count;
            column = 0;
        }
    }
}

float AreaOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool Finite(std::initializer_list<const RasterVertex*> corners) {
    for (const RasterVertex* v : corners)
        if (!std::isfinite(v->x) || !std::isfinite(v->y)) return false;
    return true;
}

}  // namespace

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& state) {
    if (!Finite({&a, &b, &c})) return;
    float area = AreaOf(a, b, c);
    if (!(std::abs(area) > 1e-6f)) return;
    const Shape shape = area > 0 ? Shape{{&a, &b, &c, nullptr}, 3, area} : Shape{{&a, &c, &b, nullptr}, 3, -area};
    Draw(frame_, shape, Bounds(), state);
}

void Rasterizer::DrawRect(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterVertex& d,
                          const RasterState& state) {
    if (!Finite({&a, &b, &c, &d})) return;
    float area = AreaOf(a, b, c);
    if (!(std::abs(area) > 1e-6f)) return;
    const Shape shape = area > 0 ? Shape{{&a, &b, &c, &d}, 4, area} : Shape{{&a, &d, &c, &b}, 4, AreaOf(a, d, c)};
    Draw(frame_, shape, Bounds(), state);
}

void Rasterizer::DrawRepeated(const PixelRect& area, gui::Color color, const RasterState& state) {
    const TexelView& texture = state.texture;
    if (texture.Empty()) return;
    const PixelRect block = state.texels.Intersect({0, 0, texture.width, texture.height});
    const PixelRect clip = state.clip.Intersect(Bounds()).Intersect(area);
    if (block.Empty() || clip.Empty()) return;
    const Tint tint = TintOf(color.r, color.g, color.b, color.a);
    WithWriter(frame_, state.stencil, state.opaque, [&](auto& writer) {
        if (state.grey) {
            RepeatRows<true>(frame_, area, clip, texture, block, tint, writer);
        } else {
            RepeatRows<false>(frame_, area, clip, texture, block, tint, writer);
        }
    });
}

void Rasterizer::ClearStencilBits(const PixelRect& area, std::uint8_t bits) {
    PixelRect block = area.Intersect(Bounds());
    if (block.Empty()) return;
    std::uint8_t* plane = frame_.Stencil();
    const std::uint8_t keep = static_cast<std::uint8_t>(~bits);
    for (int y = block.y0; y < block.y1; ++y) {
        std::uint8_t* row = plane + static_cast<std::ptrdiff_t>(y) * frame_.Width();
        for (int x = block.x0; x < block.x1; ++x) row[x] &= keep;
    }
}

void Rasterizer::BlitMask(const CoverageMask& mask, int x, int y, gui::Color color, const PixelRect& clip, bool grey,
                          const gui::StencilSettings* stencil) {
    if (mask.Empty()) return;
    PixelRect area = clip.Intersect(Bounds()).Intersect({x, y, x + mask.width, y + mask.height});
    if (area.Empty()) return;
    float r = color.r;
    float g = color.g;
    float b = color.b;
    if (grey) r = g = b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    Tint tint = TintOf(r, g, b, color.a);
    auto blit = [&](auto& writer) {
        Packed shaded[kChunk];
        for (int row = area.y0; row < area.y1; ++row) {
            gui::Color32* pixels = frame_.Row(row);
            writer.StartRow(row);
            const std::uint8_t* coverage = mask.values.data() + static_cast<std::size_t>(row - y) * mask.width;
            for (int column = area.x0; column < area.x1; column += kChunk) {
                const int count = std::min(kChunk, area.x1 - column);
                ShadeCoverage(coverage + (column - x), count, tint, shaded);
                writer.PutSpan(pixels, column, count, shaded);
            }
        }
    };
    WithWriter(frame_, stencil, false, blit);
}

}  // namespace engine::render
