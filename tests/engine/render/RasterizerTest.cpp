/*
 * Draws small shapes into small frames and compares the pixels with values worked out by hand or
 * with a second way of drawing the same shape. Most tests build a RasterState, hand it to a
 * Rasterizer bound to a FrameBuffer, and read the frame back, with y counted downwards from the
 * top row. The expected numbers rest on pixel centres lying at half coordinates and on rectangles
 * that include their left and top edges but not their right and bottom ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace {

using engine::gui::Color;
using engine::gui::Color32;
using engine::render::FrameBuffer;
using engine::render::PixelRect;
using engine::render::RasterState;
using engine::render::Rasterizer;
using engine::render::RasterVertex;
using engine::render::TexelView;

constexpr Color32 kBlack{0, 0, 0, 255};

RasterVertex At(float x, float y, Color color = Color::White(), float u = 0, float v = 0) {
    return {x, y, u, v, color};
}

// The clip is larger than the frames drawn here, so the frame's own bounds are what limits the
// drawing. There is no texture, stencil, grey or texel block.
RasterState Everywhere() { return {{0, 0, 1000, 1000}, {}, nullptr, false, {}}; }

// Draws the rectangle as two triangles split along a diagonal.
void DrawQuad(Rasterizer& r, float x0, float y0, float x1, float y1, Color color, bool otherDiagonal) {
    RasterVertex a = At(x0, y0, color), b = At(x1, y0, color), c = At(x1, y1, color), d = At(x0, y1, color);
    if (otherDiagonal) {
        // The two triangles of either split wind in opposite directions, so the callers also check
        // that triangles of both windings are drawn.
        r.DrawTriangle(a, b, d, Everywhere());
        r.DrawTriangle(d, c, b, Everywhere());
    } else {
        r.DrawTriangle(a, b, c, Everywhere());
        r.DrawTriangle(c, a, d, Everywhere());
    }
}

int CountDiffering(const FrameBuffer& frame, Color32 from) {
    int count = 0;
    for (Color32 p : frame.Pixels()) count += p == from ? 0 : 1;
    return count;
}

TEST(Rasterizer, TrianglesSharingAnEdgeCoverEachCentreExactlyOnce) {
    struct Case {
        float x0, y0, x1, y1;
        bool otherDiagonal;
    };
    const Case cases[] = {
        {0, 0, 16, 16, false}, {0.5f, 0.5f, 12.5f, 9.5f, true}, {1.3f, 2.7f, 17.1f, 13.9f, false},
        {3.25f, 0.75f, 9.75f, 19.25f, true}, {0, 0, 19.99f, 0.51f, false},
    };
    for (const Case& c : cases) {
        FrameBuffer frame(20, 20, kBlack);
        Rasterizer r(frame);
        DrawQuad(r, c.x0, c.y0, c.x1, c.y1, {1, 1, 1, 0.5f}, c.otherDiagonal);
        int expected = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Left and top edges count as inside, right and bottom ones do not. From 0.5 to
                // 12.5, column 0 (centre 0.5) is in and column 12 (centre 12.5) is out, which
                // leaves 12 columns; the 0.5 to 9.5 of the same case leaves 9 rows, 108 pixels in
                // all.
                float cx = x + 0.5f, cy = y + 0.5f;
                bool inside = cx >= c.x0 && cx < c.x1 && cy >= c.y0 && cy < c.y1;
                expected += inside;
                // Once over black at half alpha: 128; twice would be 191, a gap 0.
                EXPECT_EQ(frame.Pixel(x, y).r, inside ? 128 : 0) << "case " << c.x0 << "," << c.y0 << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(CountDiffering(frame, kBlack), expected);
    }
}

TEST(Rasterizer, DrawsOnlyInsideTheClipAndTheFrame) {
    FrameBuffer frame(10, 10, kBlack);
    Rasterizer r(frame);
    // The clip holds two corners, the second one exclusive: columns 2 to 4 and rows 3 to 6. The
    // triangles' shared edge, x + y = 10, crosses it, so both are needed to fill the 12 pixels.
    RasterState clipped{{2, 3, 5, 7}, {}, nullptr, false, {}};
    r.DrawTriangle(At(-50, -50), At(60, -50), At(-50, 60), clipped);
    r.DrawTriangle(At(60, -50), At(60, 60), At(-50, 60), clipped);
    EXPECT_EQ(CountDiffering(frame, kBlack), 3 * 4);
    EXPECT_EQ(frame.Pixel(2, 3), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(frame.Pixel(5, 3), kBlack);
}

TEST(Rasterizer, DegenerateOrNonFiniteTrianglesDrawNothingAndHugeOnesFillTheClip) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    FrameBuffer frame(8, 8, kBlack);
    Rasterizer r(frame);
    // The three points lie on one line, so the area is zero.
    r.DrawTriangle(At(0, 0), At(8, 8), At(4, 4), Everywhere());
    r.DrawTriangle(At(nan, 0), At(8, 0), At(0, 8), Everywhere());
    r.DrawTriangle(At(0, 0), At(inf, 0), At(0, 8), Everywhere());
    EXPECT_EQ(CountDiffering(frame, kBlack), 0);
    // Products of such coordinates reach 1e12, beyond a 32-bit integer, yet all 64 pixels must
    // still be found inside.
    r.DrawTriangle(At(-1e6f, -1e6f), At(1e6f, 0), At(0, 1e6f), Everywhere());
    EXPECT_EQ(CountDiffering(frame, kBlack), 64);
}

TEST(Rasterizer, BlendsStraightAlphaAndGreysByLuminance) {
    struct Case {
        Color color;
        bool grey;
        Color32 expected;
    };
    // Half alpha over black gives 0.5 * 255, about 128. Grey weighs the channels: pure red comes
    // to about 0.3 of 255, or 76, and pure green to about 0.59, or 150.
    const Case cases[] = {
        {{1, 0, 0, 1}, false, {255, 0, 0, 255}},
        {{1, 0, 0, 0.5f}, false, {128, 0, 0, 255}},
        {{1, 0, 0, 1}, true, {76, 76, 76, 255}},
        {{0, 1, 0, 1}, true, {150, 150, 150, 255}},
        {{1, 1, 1, 0}, false, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        FrameBuffer frame(4, 4, kBlack);
        Rasterizer r(frame);
        RasterState state = Everywhere();
        state.grey = c.grey;
        r.DrawTriangle(At(0, 0, c.color), At(8, 0, c.color), At(0, 8, c.color), state);
        Color32 p = frame.Pixel(1, 1);
        EXPECT_NEAR(p.r, c.expected.r, 1) << c.color.r << " " << c.grey;
        EXPECT_NEAR(p.g, c.expected.g, 1);
        EXPECT_NEAR(p.b, c.expected.b, 1);
    }
}

TEST(Rasterizer, SamplesATextureWithinItsTexelBlock) {
    // Two texels side by side: red, then blue. Magnified over 16 pixels, the red block alone stays red.
    const std::vector<std::uint32_t> texels{0xFF0000FFu, 0xFFFF0000u};
    FrameBuffer frame(16, 4, kBlack);
    Rasterizer r(frame);
    RasterState state{{0, 0, 16, 4}, TexelView{texels.data(), 2, 1}, nullptr, false, {0, 0, 1, 1}};
    // With u running from 0 to 0.5 over 16 pixels, the quad shows just the first of the two
    // texels. The block {0, 0, 1, 1} holds that texel alone, so filtering must not reach its blue
    // neighbour.
    RasterVertex a = At(0, 0, Color::White(), 0, 0), b = At(16, 0, Color::White(), 0.5f, 0),
                 c = At(16, 4, Color::White(), 0.5f, 1), d = At(0, 4, Color::White(), 0, 1);
    r.DrawTriangle(a, b, c, state);
    r.DrawTriangle(c, d, a, state);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(frame.Pixel(x, 2), (Color32{255, 0, 0, 255})) << x;

    // Without the block, the right half blends towards blue.
    state.texels = {};
    r.DrawTriangle(a, b, c, state);
    r.DrawTriangle(c, d, a, state);
    // The centre of pixel 15 lies 15.5 / 16 = 0.97 into the red texel, 0.47 past its middle, so
    // the filter takes about 0.47 * 255 = 119 of blue.
    EXPECT_GT(frame.Pixel(15, 2).b, 100);
}

TEST(Rasterizer, AnUprightRectangleDrawsTheSamePixelsAsItsTwoTriangles) {
    // Texels that all differ, some translucent (premultiplied).
    std::vector<std::uint32_t> texels(20 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Alpha is 255 on every third diagonal and runs from 90 to 242 by column elsewhere.
            // Each colour is scaled by it, as premultiplied texels need: blue 200 at alpha 90 is
            // stored as 70.
            const std::uint32_t a = (x + y) % 3 == 0 ? 255 : 90 + 8 * x;
            texels[static_cast<std::size_t>(y * 20 + x)] = a << 24 | (200 * a / 255) << 16 | (15 * y * a / 255) << 8 | 12 * x * a / 255;
        }
    }
    const engine::gui::StencilSettings stencil{1, engine::gui::CompareFunction::Equal, engine::gui::StencilOp::IncrementSaturate};
    struct Case {
        const char* what;
        float x0, y0, x1, y1;  // the corner at u0 v1, then the one at u1 v0
        float u0, v0, u1, v1;
        Color color;
        bool textured;
        bool grey = false;
        bool masked = false;
        PixelRect clip{0, 0, 64, 48};
    };
    const Case cases[] = {
        {"plain, on fractions", 2.3f, 3.7f, 41.6f, 30.2f, 0, 0, 1, 1, {1, 0.5f, 0.25f, 0.6f}, false},
        {"texel for pixel", 4, 5, 24, 21, 0, 0, 1, 1, Color::White(), true},
        {"texel for pixel, tinted and grey", 4, 5, 24, 21, 0, 0, 1, 1, {1, 0.5f, 0.25f, 0.6f}, true, true},
        {"stretched", 1.5f, 2.25f, 61.5f, 45.75f, 0, 0, 1, 1, Color::White(), true},
        {"shrunk, on fractions", 3.4f, 6.6f, 13.1f, 14.9f, 0, 0, 1, 1, Color::White(), true},
        {"part of the texture, mirrored", 50.5f, 40, 10, 4.5f, 0.2f, 0.1f, 0.7f, 0.9f, Color::White(), true},
        {"clipped", -7.5f, -3, 70, 52.5f, 0, 0, 1, 1, Color::White(), true, false, false, {5, 7, 40, 33}},
        {"under a stencil test", 2.5f, 1, 60, 44.5f, 0, 0, 1, 1, {1, 1, 1, 0.7f}, true, false, true},
        {"under a stencil test, plain", 2.5f, 1, 60, 44.5f, 0, 0, 1, 1, {1, 1, 1, 1}, false, false, true},
    };
    for (const Case& c : cases) {
        RasterState state{c.clip, {}, nullptr, c.grey, {}};
        if (c.textured) state.texture = TexelView{texels.data(), 20, 16};
        if (c.masked) state.stencil = &stencil;
        // Going a, b, e, d walks round the rectangle, and a to e is the diagonal the two triangles
        // share. Mirroring comes from x0 > x1 or y0 > y1, with no change to this order.
        const RasterVertex a = At(c.x0, c.y1, c.color, c.u0, c.v0), b = At(c.x0, c.y0, c.color, c.u0, c.v1),
                           d = At(c.x1, c.y1, c.color, c.u1, c.v0), e = At(c.x1, c.y0, c.color, c.u1, c.v1);
        auto draw = [&](bool asRect) {
            FrameBuffer frame(64, 48, {40, 80, 120, 255});
            // The stencil starts as a pattern of 0, 1 and 2 in steps three pixels wide that shift
            // with each row, so about a third of the pixels equal the reference of 1.
            for (int i = 0; i < 64 * 48; ++i) frame.Stencil()[i] = static_cast<std::uint8_t>((i % 64 / 3 + i / 64) % 3);
            Rasterizer r(frame);
            if (asRect) {
                r.DrawRect(a, b, e, d, state);
            } else {
                r.DrawTriangle(a, b, e, state);
                r.DrawTriangle(e, d, a, state);
            }
            return frame;
        };
        FrameBuffer rect = draw(true);
        FrameBuffer triangles = draw(false);
        // The same pixels; their colours may round apart by a level, the second triangle's texture
        // coordinates being stepped from other corners.
        int apart = 0;
        for (std::size_t i = 0; i < rect.Pixels().size(); ++i) {
            const Color32 p = rect.Pixels()[i], q = triangles.Pixels()[i];
            apart = std::max({apart, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
        EXPECT_LE(apart, 1) << c.what;
        // Stencil values must match exactly; the one level allowed above is for colours.
        EXPECT_EQ(std::memcmp(rect.Stencil(), triangles.Stencil(), 64 * 48), 0) << c.what;
        // Without this, two empty frames would pass as equal.
        EXPECT_GT(CountDiffering(rect, {40, 80, 120, 255}), 0) << c.what;
    }
}

TEST(Rasterizer, InterpolatesVertexColours) {
    FrameBuffer frame(10, 1, kBlack);
    Rasterizer r(frame);
    Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    r.DrawTriangle(At(0, -10, red), At(10, -10, blue), At(10, 10, blue), Everywhere());
    r.DrawTriangle(At(10, 10, blue), At(0, 10, red), At(0, -10, red), Everywhere());
    EXPECT_GT(frame.Pixel(0, 0).r, 230);
    // Left corners are red and right ones blue, so colour depends on x alone. The centre of pixel
    // 5 is at 5.5 of 10: 0.45 * 255 = 115 red and 0.55 * 255 = 140 blue.
    EXPECT_NEAR(frame.Pixel(5, 0).r, 115, 8);
    EXPECT_NEAR(frame.Pixel(5, 0).b, 140, 8);
    EXPECT_GT(frame.Pixel(9, 0).b, 230);
}

TEST(Rasterizer, BlitsAMaskInItsColourInsideTheClip) {
    // Coverage goes row by row from the top: 255, 128, then 0, 255. Drawn at (-1, -1), just the
    // last value lands on the frame, at (0, 0).
    engine::render::CoverageMask mask{2, 2, {255, 128, 0, 255}};
    FrameBuffer frame(4, 4, kBlack);
    Rasterizer r(frame);
    r.BlitMask(mask, 1, 1, {0, 1, 0, 1}, {0, 0, 4, 2}, false);
    EXPECT_EQ(frame.Pixel(1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_NEAR(frame.Pixel(2, 1).g, 128, 1);
    EXPECT_EQ(frame.Pixel(2, 2), kBlack);  // clipped
    r.BlitMask(mask, -1, -1, {0, 1, 0, 1}, r.Bounds(), false);  // partly off the frame
    EXPECT_EQ(frame.Pixel(0, 0), (Color32{0, 255, 0, 255}));
}

}  // namespace
