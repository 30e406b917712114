/*
 * Checks how an image gets its sprite from a resource path or from a named entry of an atlas, and
 * what it shows when either is missing. Pictures of different pixel sizes are encoded on the spot,
 * so the size of the resulting sprite tells which file was used. The component does its work on
 * activation or when ReAssign is called. The last test loads a faulty atlas directly and reads the
 * error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localization/Localization.h"
#include "data/resources/ResManagerFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Color.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Png.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/BuiltinResources.h"
#include "support/LogCapture.h"
#include "ui/widgets/Atlas.h"
#include "ui/widgets/ImageSpriteReassign.h"

using engine::gui::Image;
using ZOdirid::UI::ImageSpriteReassign;

namespace {

// Sprites told apart by their pixel size; an atlas "Atlases/Shop" naming two of them.
class ImageSpriteReassignTest : public testing_support::ResManagerFixture {
protected:
    void SetUp() override {
        // The image loader has to be registered before a sprite can be loaded from the PNG files
        // put below.
        engine::render::ImageAssets::Register();
        PutAsset("Sprites/Coin.png", Picture(40, 20));
        // 44 x 22 against the plain 40 x 20, so that the language variant can be recognised.
        PutAsset("en/Sprites/Coin.png", Picture(44, 22));
        PutAsset("Sprites/Gem.png", Picture(30, 30));
        // The third position has a name but a null sprite, which gives "star" a case of its own,
        // different from a name that is not listed.
        PutAsset("Atlases/Shop.json", R"({"Sprites": ["Sprites/Coin", "Sprites/Gem", null],
                                          "SpriteNames": ["coin", "gem", "star"]})");
        ResManagerFixture::SetUp();
    }

    static std::string Picture(int width, int height) {
        std::vector<engine::gui::Color32> pixels(static_cast<std::size_t>(width * height), {255, 255, 255, 255});
        return engine::render::Png::Encode(width, height, pixels.data());
    }

    // An image whose rectangle is 5 x 5 and shows an old sprite, so that a reassignment shows.
    static Image& MakeImage(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::gui::LayoutRect>()->SetSizeDelta({5, 5});
        auto* image = object->AddComponent<Image>();
        image->SetSprite(std::make_shared<engine::gui::Sprite>("old", nullptr, engine::gui::Rect{0, 0, 1, 1}));
        return *image;
    }

    // A size of -1 x -1 cannot belong to a real picture, so it stands for an image without a
    // sprite.
    static engine::Vec2 SpriteSize(const Image& image) {
        return image.GetSprite() ? image.GetSprite()->PixelRect().Size() : engine::Vec2{-1, -1};
    }
};

// With an empty atlasPath, spriteName is the resource path of the sprite; otherwise it is a name
// inside that atlas.
struct ReassignCase {
    const char* what;
    std::string atlasPath;
    std::string spriteName;
    engine::Vec2 spriteSize;  // -1 x -1: no sprite
};

}  // namespace

TEST_F(ImageSpriteReassignTest, SetsTheSpriteFromItsPathOrFromTheAtlasAtCreation) {
    testing_support::LogCapture log;
    const ReassignCase cases[] = {
        {"sprite file", "", "Sprites/Gem", {30, 30}},
        {"missing sprite file", "", "Sprites/Nothing", {-1, -1}},
        {"no sprite name", "", "", {-1, -1}},
        {"atlas sprite", "Atlases/Shop", "gem", {30, 30}},
        {"name not in the atlas", "Atlases/Shop", "ruby", {-1, -1}},
        {"name of a missing atlas sprite", "Atlases/Shop", "star", {-1, -1}},
        {"missing atlas", "Atlases/Nothing", "gem", {-1, -1}},
    };
    for (const ReassignCase& c : cases) {
        Image& image = MakeImage(c.what);
        auto* reassign = image.Owner().AddComponent<ImageSpriteReassign>();
        reassign->atlasPath = c.atlasPath;
        reassign->spriteName = c.spriteName;
        // The object was already active when the component was added, before the fields had
        // values, so the assignment is asked for by hand.
        reassign->ReAssign();
        // The old sprite is 1 x 1, so -1 x -1 proves that a failed lookup clears the image instead
        // of leaving it as it was.
        EXPECT_EQ(SpriteSize(image), c.spriteSize) << c.what;
        EXPECT_EQ(image.Layout()->SizeDelta(), (engine::Vec2{5, 5})) << c.what << ": no resize unless asked";
    }
    // Three cases use "Atlases/Shop", yet the null sprite is logged once: they share one atlas,
    // whose lookup is built a single time.
    EXPECT_EQ(log.Count("null sprite for star"), 1);
}

TEST_F(ImageSpriteReassignTest, LoadsThroughTheLanguageFolderAndResizesWhenAsked) {
    ZOdirid::Localization::Localization::SetLanguage(ZOdirid::Localization::LanguageEnum::en);
    Image& image = MakeImage("coin");
    // Fields set before the object becomes active, as a layout file does.
    image.Owner().SetActive(false);
    auto* reassign = image.Owner().AddComponent<ImageSpriteReassign>();
    reassign->atlasPath = "Atlases/Shop";
    reassign->spriteName = "coin";
    reassign->autoResize = true;
    image.Owner().SetActive(true);
    EXPECT_EQ(SpriteSize(image), (engine::Vec2{40, 20})) << "the atlas names the plain sprite file";
    EXPECT_EQ(image.Layout()->SizeDelta(), (engine::Vec2{40, 20}));

    // Without an atlas path the name is read as a resource path, which is looked for in the
    // language folder first: the sprite becomes 44 x 22, and the rectangle follows because
    // autoResize is still set.
    reassign->atlasPath.clear();
    reassign->spriteName = "Sprites/Coin";
    reassign->ReAssign();
    EXPECT_EQ(SpriteSize(image), (engine::Vec2{44, 22})) << "the language folder comes first";
    EXPECT_EQ(image.Layout()->SizeDelta(), (engine::Vec2{44, 22}));
}

TEST_F(ImageSpriteReassignTest, SetsTheNamedImageElseItsOwnAndWithoutEitherDoesNothing) {
    Image& other = MakeImage("other");
    Image& own = MakeImage("own");
    own.Owner().SetActive(false);
    auto* reassign = own.Owner().AddComponent<ImageSpriteReassign>();
    reassign->spriteName = "Sprites/Gem";
    reassign->image = &other;
    own.Owner().SetActive(true);
    EXPECT_EQ(SpriteSize(other), (engine::Vec2{30, 30}));
    // Still the old 1 x 1 sprite: the named image was served instead of the one on the same
    // object.
    EXPECT_EQ(SpriteSize(own), (engine::Vec2{1, 1}));

    // There is neither a named image nor one on the object, so the test passes if the call simply
    // returns.
    engine::SceneObject::Create("bare")->AddComponent<ImageSpriteReassign>()->ReAssign();
}

TEST_F(ImageSpriteReassignTest, AnAtlasReferringToAPathWithoutSpriteIsALoadError) {
    PutAsset("Atlases/Broken.json", R"({"Sprites": ["Sprites/Nothing"], "SpriteNames": ["x"]})");
    try {
        // The result is dropped because the load is expected to throw; if it returns, FAIL reports
        // it.
        engine::res::BuiltinResources::Load<Atlas>("Atlases/Broken");
        FAIL() << "no error";
    } catch (const engine::res::AssetLoadError& e) {
        // The message has to lead to the culprit, naming the atlas as well as the list and index
        // of the bad item.
        EXPECT_NE(std::string(e.what()).find("Atlases/Broken"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"Sprites\" item 0"), std::string::npos) << e.what();
    }
}
