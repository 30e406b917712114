/*
 * Loads pictures through the resource loader as sprites, atlases and plain textures, and checks
 * what comes out, first with the committed art and then with broken files written to a temporary
 * folder. A PNG carries its sprite settings with it, as JSON in text chunks called "sprite" and
 * "atlas". The asset types have to be registered before a load, and the resource root outlives a
 * test, so the fixture registers on entry and resets the root on leaving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/io/TempDir.h"
#include "PngBytes.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureAsset.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/BuiltinResources.h"

namespace {

using engine::render::SpriteAsset;
using engine::render::SpriteAtlas;
using engine::render::TextureAsset;
using engine::res::BuiltinResources;
using testing::HasSubstr;

class ImageAssetsTest : public testing::Test {
protected:
    ImageAssetsTest() { engine::render::ImageAssets::Register(); }
    // A test's temporary folder is gone by the time this runs, so a root left on it would point
    // later tests at nothing.
    ~ImageAssetsTest() override { BuiltinResources::SetRoot({}); }
};

TEST_F(ImageAssetsTest, LoadsTheCommittedArtAsSpritesAtlasesAndTextures) {
    auto button = BuiltinResources::Load<SpriteAsset>("Sprites/UI/ButtonGreen");
    const engine::gui::Sprite& sprite = *button->GetSprite();
    EXPECT_EQ(sprite.Name(), "ButtonGreen");
    EXPECT_EQ(sprite.PixelRect(), (engine::gui::Rect{0, 0, 96, 48}));
    EXPECT_EQ(sprite.Border(), (engine::gui::Vec4{16, 16, 16, 16}));
    // The picture's top row is the texture's last: the button's light band is in its upper half.
    EXPECT_GT(sprite.GetTexture()->GetPixel(48, 37).g, sprite.GetTexture()->GetPixel(48, 10).g);
    EXPECT_EQ(sprite.GetTexture()->GetPixel(0, 47).a, 0);  // a rounded corner is clear

    auto icons = BuiltinResources::Load<SpriteAtlas>("Sprites/UI/Icons");
    ASSERT_NE(icons->GetSprite("Star"), nullptr);
    EXPECT_EQ(icons->GetSprite("Star")->PixelRect(), (engine::gui::Rect{64, 0, 32, 32}));
    // Both sprites cut their part out of one shared texture; the comparison is of pointers, not of
    // pixels.
    EXPECT_EQ(icons->GetSprite("Star")->GetTexture(), icons->GetSprite("Coin")->GetTexture());
    EXPECT_EQ(icons->GetSprite("Nothing"), nullptr);
    EXPECT_EQ(BuiltinResources::Load<TextureAsset>("Sprites/UI/Icons")->GetTexture()->Width(), 128);
    auto untyped = BuiltinResources::Load("Sprites/UI/Panel", engine::res::AssetType::Any());
    EXPECT_NE(dynamic_cast<const SpriteAsset*>(untyped.get()), nullptr);
}

TEST_F(ImageAssetsTest, BadPicturesAreLoadErrorsNamingTheFileAndTheProblem) {
    engine::io::TempDir dir;
    std::string picture = engine::render::Png::Encode(engine::render::FrameBuffer(8, 4));
    auto put = [&](const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it. Binary mode keeps the bytes from being changed as
        // line ends.
        std::ofstream(dir / (name + ".png"), std::ios::binary) << bytes;
    };
    auto atlas = [&](const std::string& json) { return png_bytes::WithText(picture, {{"atlas", json}}); };
    put("Garbage", "not a picture");
    put("Plain", picture);
    // Rectangles are x, y, width and height on a picture of 8 x 4: here 4 + 8 = 12 goes past the
    // right edge.
    put("Outside", atlas(R"({"names":["A"],"rects":[4,0,8,4]})"));
    put("Twice", atlas(R"({"names":["A","A"],"rects":[0,0,4,4,4,0,4,4]})"));
    put("Short", atlas(R"({"names":["A","B"],"rects":[0,0,4,4]})"));
    // Two borders of 5 make 10, more than the picture's 8.
    put("Border", png_bytes::WithText(picture, {{"sprite", R"({"border":[5,0,5,0]})"}}));
    put("Field", png_bytes::WithText(picture, {{"sprite", R"({"slices":[1]})"}}));
    BuiltinResources::SetRoot(dir.Path());

    struct Case {
        const char* path;
        bool atlas;
        const char* message;
    };
    const Case cases[] = {
        {"Garbage", false, "is not a PNG file"},
        {"Plain", true, "has no \"atlas\" chunk"},
        {"Outside", true, "the sprite \"A\" lies outside the picture"},
        {"Twice", true, "names the sprite \"A\" twice"},
        {"Short", true, "\"rects\" needs 4 numbers for each of the 2 sprites"},
        {"Border", false, "the border of the sprite \"Border\" does not fit it"},
        {"Field", false, "slices"},
    };
    for (const Case& c : cases) {
        try {
            if (c.atlas) {
                BuiltinResources::Load<SpriteAtlas>(c.path);
            } else {
                BuiltinResources::Load<SpriteAsset>(c.path);
            }
            ADD_FAILURE() << c.path;
        } catch (const engine::res::AssetLoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(c.path) + ".png")) << c.path;
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.path;
        }
    }
    // The same file that failed as an atlas is a good sprite: without a "sprite" chunk the border
    // is zero.
    EXPECT_EQ(BuiltinResources::Load<SpriteAsset>("Plain")->GetSprite()->Border(), engine::gui::Vec4{});
}

}  // namespace
