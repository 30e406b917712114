/*
 * Checks that the language and reassign components can be written in a layout template and act on
 * their objects once it is instantiated. The fixture provides a small sprite and a font asset and
 * registers the component types; the tests pass a root object as JSON to Read. One test
 * instantiates the result and looks at the objects, the other expects the reading itself to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localization/Localization.h"
#include "data/localization/ShowByLang.h"
#include "data/localization/TextHelper.h"
#include "data/resources/ResManagerFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "engine/render/Fonts.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Png.h"
#include "engine/res/AssetLoadError.h"
#include "ui/widgets/ImageSpriteReassign.h"
#include "ui/widgets/TextFontReassign.h"

using engine::layout::ComponentTypes;

namespace {

class WidgetLayoutTest : public testing_support::ResManagerFixture {
protected:
    void SetUp() override {
        // Six pixels for an image 3 wide and 2 high; the test recognises the sprite by that size.
        const engine::gui::Color32 pixels[6] = {};
        PutAsset("Sprites/Coin.png", engine::render::Png::Encode(3, 2, pixels));
        PutAsset("Fonts/Title.json", R"({"name": "Title.ttf"})");
        ResManagerFixture::SetUp();
        engine::render::ImageAssets::Register();
        // A template names its components by type, so these must be registered before the first
        // Read.
        ComponentTypes::Register<ShowByLang>();
        ComponentTypes::Register<VLocalization::TextHelper>();
        ComponentTypes::Register<ZOdirid::UI::ImageSpriteReassign>();
        ComponentTypes::Register<ZOdirid::UI::TextFontReassign>();
    }

    // Wraps the given root object in the envelope of a template file, so that a test writes the
    // object alone. Malformed fields throw from here, before anything is instantiated.
    static std::shared_ptr<const engine::layout::Template> Read(const std::string& root) {
        engine::res::AssetSource source{"UI/Test", "json", "Test.json", R"({"layout": "template", "root": )" + root + "}"};
        return std::make_shared<engine::layout::Template>(engine::layout::LayoutReader::ReadTemplate(source));
    }
};

}  // namespace

TEST_F(WidgetLayoutTest, LanguageAndReassignComponentsTakeTheirFieldsFromATemplate) {
    // The language is set before the template is instantiated, because ShowByLang decides by it
    // which targets to show.
    ZOdirid::Localization::Localization::SetLanguage(ZOdirid::Localization::LanguageEnum::zht);
    std::shared_ptr<const engine::layout::Template> panel = Read(R"({"name": "Panel", "rect": {}, "children": [
        {"name": "Coin", "rect": {}, "components": [
          {"type": "Image"},
          {"type": "ZOdirid.UI.ImageSpriteReassign", "fields": {"spriteName": "Sprites/Coin", "autoResize": true}}]},
        {"name": "Title", "rect": {}, "components": [
          {"type": "Text", "fields": {"content": "authored"}},
          {"type": "ZOdirid.UI.TextFontReassign", "fields": {"fontPath": "Fonts/Title", "text": "Panel/Title"}},
          {"type": "VLocalization.TextHelper", "fields": {"Key": "", "OriginStringValue": "origin"}}]},
        {"name": "Hidden", "rect": {}, "components": [
          {"type": "ShowByLang", "fields": {"langs": ["zh", "zht"], "show": false, "Targets": ["Panel/Coin"]}}]}
      ]})");
    engine::SceneObject* instance = panel->Instantiate();
    const auto* coin = instance->Find("Coin")->GetComponent<engine::gui::Image>();
    ASSERT_TRUE(coin->GetSprite());
    // The rect gives no size, so 3 by 2 can come just from the sprite, through autoResize.
    EXPECT_EQ(coin->Layout()->SizeDelta(), (engine::Vec2{3, 2}));
    EXPECT_FALSE(instance->Find("Coin")->ActiveSelf()) << "hidden in the listed languages";
    EXPECT_EQ(instance->Find("Title")->GetComponent<engine::gui::Text>()->GetFont(), engine::render::Fonts::Named("Title.ttf"));
}

TEST_F(WidgetLayoutTest, ALanguageIsWrittenByItsExactName) {
    // Wrong case, a number and an unknown name. The strings carry their own JSON quotes, so that
    // 1001 goes in as a bare number.
    for (const char* name : {"\"ZHT\"", "1001", "\"klingon\""}) {
        EXPECT_THROW(Read(R"({"name": "Panel", "components": [{"type": "ShowByLang", "fields": {"langs": [)" +
                          std::string(name) + "]}}]}"),
                     engine::res::AssetLoadError)
            << name;
    }
}
