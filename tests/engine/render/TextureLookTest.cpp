/*
 * Checks how textures reach the pixels: tiled and stretched sprites, material offset and scale,
 * and opaque against blended drawing. Each test builds graphics on the canvas of the fixture,
 * renders a frame and reads single pixels, or compares two whole frames. Graphics and materials
 * are changed in place between renders, so the tests also depend on such changes showing in the
 * next frame.
 */
#include "RenderTest.h"

#include <cstdint>
#include <memory>

#include "engine/gui/Image.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshModifier.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/Shader.h"
#include "engine/gui/Texture.h"
#include "engine/render/UiShaders.h"

namespace {

using engine::Vec2;
using engine::gui::Color32;
using render_test::At;
using render_test::RenderTest;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A picture of width × height texels whose left half is red and right half blue.
std::shared_ptr<engine::gui::Texture> HalfAndHalf(int width, int height) {
    auto texture = std::make_shared<engine::gui::Texture>(width, height);
    texture->FillBlock(0, 0, width / 2, height, kRed);
    // Takes the columns that are left, so an odd width gives blue the extra one: width 5 makes 2
    // red and 3 blue.
    texture->FillBlock(width / 2, 0, width - width / 2, height, kBlue);
    return texture;
}

class TextureLookTest : public RenderTest {
protected:
    // The base fixture is fully constructed before this initialiser runs, so MakeCanvas can be
    // called here. Each test has its own fixture and so its own canvas.
    engine::gui::Canvas& canvas_ = MakeCanvas("Canvas");
    // An even mix of red and blue passes neither check, as both channels would be near 128.
    static bool IsRed(Color32 p) { return p.r > 200 && p.b < 50; }
    static bool IsBlue(Color32 p) { return p.b > 200 && p.r < 50; }
};

TEST_F(TextureLookTest, ATiledImageRepeatsItsSpriteAtItsNativeSize) {
    // 4 × 4 texels at 100 pixels per unit: 4 × 4 canvas units, one frame pixel each.
    auto sprite = std::make_shared<engine::gui::Sprite>("Tile", HalfAndHalf(4, 4), engine::gui::Rect{0, 0, 4, 4});
    auto* image = MakeRect("Tiled", &canvas_.Owner(), {0, 0}, {16, 4}).Owner().AddComponent<engine::gui::Image>();
    image->SetSprite(sprite);
    struct Case {
        engine::gui::ImageType type;
        float multiplier;
        int x;
        bool red;
    };
    // A tile is 4 wide, red then blue, so x 5 is column 1 of the second copy and x 14 is column 2
    // of the fourth. Stretched over 16, the picture is red below x 8 and blue from there on. A
    // multiplier of 2 halves the tile to 2 pixels, so x 2 starts a new one.
    const Case cases[] = {
        {engine::gui::ImageType::Tiled, 1, 1, true},    {engine::gui::ImageType::Tiled, 1, 3, false},
        {engine::gui::ImageType::Tiled, 1, 5, true},    {engine::gui::ImageType::Tiled, 1, 14, false},
        {engine::gui::ImageType::Simple, 1, 5, true},   {engine::gui::ImageType::Simple, 1, 9, false},
        {engine::gui::ImageType::Tiled, 2, 2, true},    {engine::gui::ImageType::Tiled, 2, 3, false},
    };
    for (const Case& c : cases) {
        image->SetType(c.type);
        image->SetPixelsPerUnitMultiplier(c.multiplier);
        Color32 p = At(Render(), c.x, 1);
        EXPECT_TRUE(c.red ? IsRed(p) : IsBlue(p)) << "x " << c.x << " multiplier " << c.multiplier;
    }
}

// Leaves the mesh as it is, so its graphic draws through the mesh quad by quad.
class KeepMesh : public engine::gui::MeshModifier {
public:
    void ModifyMesh(engine::gui::MeshBuilder&) override {}
};

TEST_F(TextureLookTest, ATiledImageDrawsWhatItsTilesDrawOneByOne) {
    // An atlas of texels that all differ, some translucent, with a sprite of a lopsided border in it.
    auto texture = std::make_shared<engine::gui::Texture>(20, 16);
    // Red rises with x and green with y, so no two texels are alike and a shifted tile shows. In
    // the columns the sprite covers, 3 to 14, alpha runs from 120 to 230, or is 255 on every third
    // diagonal.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            auto a = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : 90 + 10 * x);
            texture->SetPixel(x, y, {static_cast<std::uint8_t>(12 * x), static_cast<std::uint8_t>(15 * y), 200, a});
        }
    }
    // The four border values all differ, so a side mixed up in just one of the two ways of drawing
    // makes the frames differ.
    auto sprite = std::make_shared<engine::gui::Sprite>("Tile", texture, engine::gui::Rect{3, 2, 12, 11}, Vec2{0.5f, 0.5f},
                                                        100.0f, engine::gui::Vec4{4, 3, 2, 5});
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 size;
        engine::gui::Color color;
        bool clipped;
        bool masked;
    };
    const Case cases[] = {
        {"on whole pixels", {3, 5}, {130, 97}, {1, 1, 1, 1}, false, false},
        {"at a fractional offset", {3.5f, 5.25f}, {130, 97}, {1, 1, 1, 1}, false, false},
        {"tinted and translucent", {0, 0}, {77, 41}, {1, 0.5f, 0.25f, 0.6f}, false, false},
        {"clipped", {-6, 7}, {150, 90}, {1, 1, 1, 1}, true, false},
        {"under a stencil mask", {4, 2}, {120, 100}, {1, 1, 1, 1}, false, true},
        {"too small for its border", {10, 10}, {5, 7}, {1, 1, 1, 1}, false, false},
    };
    for (const Case& c : cases) {
        auto& holder = MakeRect("Holder", &canvas_.Owner(), {20, 10}, {100, 80});
        // The holder is 100 wide while the clipped image runs from x -6 to 144, so it is cut on
        // the left and on the right.
        if (c.clipped) holder.Owner().AddComponent<engine::gui::RectClipMask>();
        if (c.masked) {
            auto* shape = holder.Owner().AddComponent<engine::gui::Image>();
            shape->SetSprite(Art("UI/Icons#Star"));
            // The star gives the mask its shape but is not drawn itself.
            holder.Owner().AddComponent<engine::gui::Mask>()->SetShowMaskGraphic(false);
        }
        auto* image = MakeRect("Tiled", &holder.Owner(), c.position, c.size).Owner().AddComponent<engine::gui::Image>();
        image->SetSprite(sprite);
        image->SetType(engine::gui::ImageType::Tiled);
        image->SetColor(c.color);
        // This frame has to be taken before the modifier is added, since nothing removes the
        // modifier again.
        engine::render::FrameBuffer whole = Render();
        image->Owner().AddComponent<KeepMesh>();
        engine::render::FrameBuffer tileByTile = Render();
        // Compares all pixels exactly, with no tolerance: both ways of drawing must round and
        // blend alike.
        EXPECT_TRUE(whole.Pixels() == tileByTile.Pixels()) << c.name;
        holder.Owner().Destroy();
        // Renders once more so that the destroyed holder has gone through a frame before the next
        // case builds its own.
        Render();
    }
}

TEST_F(TextureLookTest, AMaterialMovesAndRepeatsItsMainTexture) {
    auto* raw = MakeRect("Raw", &canvas_.Owner(), {0, 0}, {8, 4}).Owner().AddComponent<engine::gui::RawImage>();
    // The texture is as wide as the rectangle, so each texel covers one pixel: red at x 0 to 3,
    // blue at 4 to 7.
    raw->SetTexture(HalfAndHalf(8, 4));
    auto material = std::make_shared<engine::gui::Material>(engine::gui::Shader::Find(engine::render::UiShaders::kDefault));
    raw->SetMaterial(material);
    engine::render::FrameBuffer frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 1, 1)));
    EXPECT_TRUE(IsBlue(At(frame, 6, 1)));

    // Half the texture is 4 texels: pixel 1 now shows texel 5, which is blue, and pixel 6 reaches
    // texel 10, which wraps to 2 and is red.
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    frame = Render();
    EXPECT_TRUE(IsBlue(At(frame, 1, 1))) << "moved by half the texture";
    EXPECT_TRUE(IsRed(At(frame, 6, 1))) << "wrapped around";

    // The material keeps its offset until it is set again, so it goes back to 0 before the scale
    // is tested alone.
    material->SetTextureOffset("_MainTex", {0, 0});
    // Two copies now share the 8 pixels, each 4 wide, so the colour changes every 2 pixels: red at
    // 0 and 4, blue at 3 and 7.
    material->SetTextureScale("_MainTex", {2, 1});
    frame = Render();
    EXPECT_TRUE(IsRed(At(frame, 0, 1)));
    EXPECT_TRUE(IsBlue(At(frame, 3, 1)));
    EXPECT_TRUE(IsRed(At(frame, 4, 1)));
    EXPECT_TRUE(IsBlue(At(frame, 7, 1)));
}

TEST_F(TextureLookTest, AnOpaqueMaterialReplacesThePixelsInsteadOfBlending) {
    auto* back = MakeRect("Back", &canvas_.Owner(), {0, 0}, {10, 10}).Owner().AddComponent<engine::gui::Image>();
    back->SetColor({0, 0, 1, 1});
    auto* front = MakeRect("Front", &canvas_.Owner(), {0, 0}, {10, 10}).Owner().AddComponent<engine::gui::Image>();
    front->SetColor({1, 0, 0, 0.5f});
    Color32 blended = At(Render(), 5, 5);
    // Half-transparent red lets about half of the blue through.
    EXPECT_GT(blended.b, 100);
    front->SetMaterial(
        std::make_shared<engine::gui::Material>(engine::gui::Shader::Find(engine::render::UiShaders::kSpriteOpaque)));
    Color32 opaque = At(Render(), 5, 5);
    EXPECT_EQ(opaque.b, 0);
    // No blue is left, yet red is near 128 and not 255: the colour is still scaled by its alpha of
    // 0.5 before it replaces the pixel.
    EXPECT_NEAR(opaque.r, 128, 2);
}

}  // namespace
