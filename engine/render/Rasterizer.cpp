#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::render {

namespace {

// A premultiplied colour, each channel 0 to 255.
struct Rgba {
    int r;
    int g;
    int b;
    int a;
};

// A colour to multiply by, premultiplied, each channel 0 to 256 (256 keeps the value).
struct Tint {
    int r;
    int g;
    int b;
    int a;
};

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Clamps into [low, high]; NaN goes to low, so no conversion to int ever sees it.
inline float SafeClamp(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

inline int Fixed256(float channel) { return static_cast<int>(SafeClamp(channel, 0.0f, 1.0f) * 256.0f + 0.5f); }

Tint TintOf(const gui::Color& c, bool grey) {
    float a = SafeClamp(c.a, 0.0f, 1.0f);
    float r = c.r;
    float g = c.g;
    float b = c.b;
    if (grey) r = g = b = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {Fixed256(r * a), Fixed256(g * a), Fixed256(b * a), Fixed256(a)};
}

inline Rgba Apply(Rgba s, const Tint& t) {
    return {(s.r * t.r) >> 8, (s.g * t.g) >> 8, (s.b * t.b) >> 8, (s.a * t.a) >> 8};
}

inline Rgba Grey(Rgba s) {
    int y = (s.r * 77 + s.g * 150 + s.b * 29) >> 8;
    return {y, y, y, s.a};
}

inline void Blend(gui::Color32& d, Rgba s) {
    if (s.a <= 0) return;
    if (s.a >= 255) {
        d = {static_cast<std::uint8_t>(std::min(s.r, 255)), static_cast<std::uint8_t>(std::min(s.g, 255)),
             static_cast<std::uint8_t>(std::min(s.b, 255)), 255};
        return;
    }
    int keep = 255 - s.a;
    d.r = static_cast<std::uint8_t>(std::min(s.r + Div255(d.r * keep), 255));
    d.g = static_cast<std::uint8_t>(std::min(s.g + Div255(d.g * keep), 255));
    d.b = static_cast<std::uint8_t>(std::min(s.b + Div255(d.b * keep), 255));
    d.a = static_cast<std::uint8_t>(std::min(s.a + Div255(d.a * keep), 255));
}

// A texel coordinate in 8.8 fixed point, floored, for a side of `size` texels; far-off coordinates
// are brought to just outside the edge, where clamping takes over.
inline int FixedTexel(float s, int size) {
    s = SafeClamp(s, -1.0f, static_cast<float>(size));
    return static_cast<int>((s + 1.0f) * 256.0f) - 256;
}

struct BilinearTaps {
    int x0, x1, y0, y1;
    int w00, w10, w01, w11;
};

// The texels a sampler may read: columns [x0, x1] and rows [y0, y1], inclusive.
struct TexelBounds {
    int x0, y0, x1, y1;
};

inline BilinearTaps Taps(float u, float v, int width, int height, const TexelBounds& bounds) {
    int sx = FixedTexel(u * static_cast<float>(width) - 0.5f, width);
    int sy = FixedTexel(v * static_cast<float>(height) - 0.5f, height);
    int ix = sx >> 8;
    int iy = sy >> 8;
    int fx = sx & 255;
    int fy = sy & 255;
    BilinearTaps taps;
    taps.x0 = std::clamp(ix, bounds.x0, bounds.x1);
    taps.x1 = std::clamp(ix + 1, bounds.x0, bounds.x1);
    taps.y0 = std::clamp(iy, bounds.y0, bounds.y1);
    taps.y1 = std::clamp(iy + 1, bounds.y0, bounds.y1);
    taps.w00 = (256 - fx) * (256 - fy);
    taps.w10 = fx * (256 - fy);
    taps.w01 = (256 - fx) * fy;
    taps.w11 = fx * fy;
    return taps;
}

struct WhiteSampler {
    static constexpr bool kWhite = true;
    Rgba Sample(float, float) const { return {255, 255, 255, 255}; }
};

struct TextureSampler {
    static constexpr bool kWhite = false;
    const gui::Color32* pixels;
    int width;
    int height;
    TexelBounds bounds;

    static Rgba Premultiplied(gui::Color32 c) {
        if (c.a == 255) return {c.r, c.g, c.b, 255};
        return {Div255(c.r * c.a), Div255(c.g * c.a), Div255(c.b * c.a), c.a};
    }
    Rgba Sample(float u, float v) const {
        BilinearTaps t = Taps(u, v, width, height, bounds);
        Rgba p00 = Premultiplied(pixels[t.y0 * width + t.x0]);
        Rgba p10 = Premultiplied(pixels[t.y0 * width + t.x1]);
        Rgba p01 = Premultiplied(pixels[t.y1 * width + t.x0]);
        Rgba p11 = Premultiplied(pixels[t.y1 * width + t.x1]);
        auto mix = [&](int Rgba::*channel) {
            return (p00.*channel * t.w00 + p10.*channel * t.w10 + p01.*channel * t.w01 + p11.*channel * t.w11 + 32768) >> 16;
        };
        return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
    }
};

struct MaskSampler {
    static constexpr bool kWhite = false;
    const std::uint8_t* values;
    int width;
    int height;

    Rgba Sample(float u, float v) const {
        BilinearTaps t = Taps(u, v, width, height, {0, 0, width - 1, height - 1});
        int c = (values[t.y0 * width + t.x0] * t.w00 + values[t.y0 * width + t.x1] * t.w10 +
                 values[t.y1 * width + t.x0] * t.w01 + values[t.y1 * width + t.x1] * t.w11 + 32768) >> 16;
        return {c, c, c, c};
    }
};

// The interpolated attributes along a row: their values at the first pixel centre and their steps.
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

// One edge as A x + B y + C >= 0 inside. Both triangles that share an edge compute it from the same
// vertex, so their values are exact negatives and the tie rule gives each centre to one of them.
struct Edge {
    float a;
    float b;
    float c;
    bool inclusive;
};

Edge EdgeOf(const RasterVertex& p, const RasterVertex& q) {
    bool forward = p.x < q.x || (p.x == q.x && p.y < q.y);
    const RasterVertex& from = forward ? p : q;
    const RasterVertex& to = forward ? q : p;
    float a = from.y - to.y;
    float b = to.x - from.x;
    float c = -(a * from.x + b * from.y);
    if (!forward) {
        a = -a;
        b = -b;
        c = -c;
    }
    return {a, b, c, a > 0 || (a == 0 && b < 0)};
}

// Narrows [first, last] (pixel columns, inclusive) to the centres inside the edge on row centre yc.
void Narrow(const Edge& e, float yc, int& first, int& last) {
    float rest = e.b * yc + e.c;
    if (e.a == 0) {
        if (rest < 0 || (rest == 0 && !e.inclusive)) last = first - 1;
        return;
    }
    // Far-off crossings are brought near the row's ends, where they decide the same way.
    float t = SafeClamp(-rest / e.a - 0.5f, static_cast<float>(first) - 2, static_cast<float>(last) + 2);
    if (e.a > 0) {
        first = std::max(first, static_cast<int>(e.inclusive ? std::ceil(t) : std::floor(t) + 1));
    } else {
        last = std::min(last, static_cast<int>(e.inclusive ? std::floor(t) : std::ceil(t) - 1));
    }
}

template <class Sampler, bool Varying, bool IsGrey>
void FillSpan(gui::Color32* row, int first, int last, Attributes at, const Attributes& step, const Sampler& sampler,
              const Tint& uniform) {
    if constexpr (Sampler::kWhite && !Varying) {
        Rgba solid = Apply({255, 255, 255, 255}, uniform);
        if constexpr (IsGrey) solid = Grey(solid);
        if (solid.a >= 255) {
            std::fill(row + first, row + last + 1,
                      gui::Color32{static_cast<std::uint8_t>(solid.r), static_cast<std::uint8_t>(solid.g),
                                   static_cast<std::uint8_t>(solid.b), 255});
            return;
        }
        for (int x = first; x <= last; ++x) Blend(row[x], solid);
        return;
    }
    for (int x = first; x <= last; ++x) {
        Rgba s = sampler.Sample(at.u, at.v);
        if constexpr (Varying) {
            s = Apply(s, TintOf({at.r, at.g, at.b, at.a}, false));
        } else {
            s = Apply(s, uniform);
        }
        if constexpr (IsGrey) s = Grey(s);
        Blend(row[x], s);
        at.u += step.u;
        at.v += step.v;
        if constexpr (Varying) {
            at.r += step.r;
            at.g += step.g;
            at.b += step.b;
            at.a += step.a;
        }
    }
}

template <class Sampler, bool Varying, bool IsGrey>
void Fill(FrameBuffer& frame, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float area,
          const PixelRect& clip, const Sampler& sampler) {
    const Edge edges[3] = {EdgeOf(a, b), EdgeOf(b, c), EdgeOf(c, a)};
    Gradients g = GradientsOf(a, b, c, area);
    Tint uniform = TintOf(a.color, false);
    float minX = std::min({a.x, b.x, c.x});
    float maxX = std::max({a.x, b.x, c.x});
    float minY = std::min({a.y, b.y, c.y});
    float maxY = std::max({a.y, b.y, c.y});
    auto within = [](float value, int low, int high) {
        return SafeClamp(value, static_cast<float>(low), static_cast<float>(high));
    };
    int top = static_cast<int>(std::floor(within(minY, clip.y0, clip.y1)));
    int bottom = static_cast<int>(std::ceil(within(maxY, clip.y0, clip.y1)));
    int left = static_cast<int>(std::floor(within(minX, clip.x0, clip.x1)));
    int right = static_cast<int>(std::ceil(within(maxX, clip.x0, clip.x1))) - 1;
    for (int y = top; y < bottom; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        int first = left;
        int last = right;
        for (const Edge& e : edges) Narrow(e, yc, first, last);
        if (first > last) continue;
        Attributes at = g.At(static_cast<float>(first) + 0.5f, yc);
        FillSpan<Sampler, Varying, IsGrey>(frame.Row(y), first, last, at, g.dx, sampler, uniform);
    }
}

bool SameColor(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    return a.color == b.color && a.color == c.color;
}

template <class Sampler>
void FillWith(FrameBuffer& frame, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float area,
              const RasterState& state, const Sampler& sampler) {
    bool varying = !SameColor(a, b, c);
    if (state.grey) {
        // Grey mixes the channels after the tint, so a varying tint takes the general path.
        if (varying) {
            Fill<Sampler, true, true>(frame, a, b, c, area, state.clip, sampler);
        } else {
            Fill<Sampler, false, true>(frame, a, b, c, area, state.clip, sampler);
        }
    } else if (varying) {
        Fill<Sampler, true, false>(frame, a, b, c, area, state.clip, sampler);
    } else {
        Fill<Sampler, false, false>(frame, a, b, c, area, state.clip, sampler);
    }
}

}  // namespace

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& first, const RasterVertex& second,
                              const RasterState& state) {
    const RasterVertex* b = &first;
    const RasterVertex* c = &second;
    for (const RasterVertex* v : {&a, b, c})
        if (!std::isfinite(v->x) || !std::isfinite(v->y)) return;
    float area = (b->x - a.x) * (c->y - a.y) - (c->x - a.x) * (b->y - a.y);
    if (!(std::abs(area) > 1e-6f)) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    PixelRect clip = state.clip.Intersect(Bounds());
    if (clip.Empty()) return;
    if (state.texture) {
        const gui::Texture& t = *state.texture;
        PixelRect block = state.texels.Empty() ? PixelRect{0, 0, t.Width(), t.Height()}
                                               : state.texels.Intersect({0, 0, t.Width(), t.Height()});
        if (block.Empty()) return;
        TexelBounds bounds{block.x0, block.y0, block.x1 - 1, block.y1 - 1};
        FillWith(frame_, a, *b, *c, area, {clip, nullptr, nullptr, state.grey, {}},
                 TextureSampler{t.Pixels().data(), t.Width(), t.Height(), bounds});
    } else if (state.mask && !state.mask->Empty()) {
        const CoverageMask& m = *state.mask;
        FillWith(frame_, a, *b, *c, area, {clip, nullptr, nullptr, state.grey, {}},
                 MaskSampler{m.values.data(), m.width, m.height});
    } else if (!state.mask) {
        FillWith(frame_, a, *b, *c, area, {clip, nullptr, nullptr, state.grey, {}}, WhiteSampler{});
    }
}

void Rasterizer::BlitMask(const CoverageMask& mask, int x, int y, gui::Color color, const PixelRect& clip, bool grey) {
    if (mask.Empty()) return;
    PixelRect area = clip.Intersect(Bounds()).Intersect({x, y, x + mask.width, y + mask.height});
    if (area.Empty()) return;
    Tint tint = TintOf(color, grey);
    for (int row = area.y0; row < area.y1; ++row) {
        gui::Color32* pixels = frame_.Row(row);
        const std::uint8_t* coverage = mask.values.data() + static_cast<std::size_t>(row - y) * mask.width;
        for (int column = area.x0; column < area.x1; ++column) {
            int cover = coverage[column - x];
            if (cover == 0) continue;
            Blend(pixels[column], Apply({cover, cover, cover, cover}, tint));
        }
    }
}

}  // namespace engine::render
