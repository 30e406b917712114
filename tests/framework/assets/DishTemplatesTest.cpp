/*
 * Loads each template named by the UI asset table and instantiates it under one shelf object,
 * checking that it yields a named picture with a sprite and a non-empty label. TemplatePaths
 * flattens the single fields and the four restaurant lists into one vector, which supplies both
 * the loop and the final count. The image assets have to be registered before the first load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/Template.h"
#include "engine/render/ImageAssets.h"
#include "framework/FrameworkTest.h"
#include "framework/assets/UIAssetLoad.h"

namespace {

// Every template path the asset table lists, restaurants' dishes included.
std::vector<std::string> TemplatePaths(const UI::UIAssetLoad& table) {
    std::vector<std::string> paths{table.Muffin,     table.Maple,      table.MayoAndStraw, table.Mayonnaise, table.MapleAndCheese,
                                   table.Juice,      table.DiamondImg, table.CoinImg,      table.DishesImg,  table.GoodImg};
    // The loop runs over addresses so that the four vectors are not copied.
    for (const auto* list : {&table.ResFood1, &table.ResFood2, &table.ResFood3, &table.ResFood4})
        paths.insert(paths.end(), list->begin(), list->end());
    return paths;
}

// The pictures load as sprites, as they do in the game.
class DishTemplatesTest : public framework_test::FrameworkTest {
protected:
    DishTemplatesTest() { engine::render::ImageAssets::Register(); }
};

TEST_F(DishTemplatesTest, EveryListedTemplateInstantiatesAsAPictureWithItsName) {
    auto table = UI::UIAssetLoad::uiAssetLoader();
    ASSERT_TRUE(table);
    engine::SceneObject* shelf = engine::SceneObject::Create("Shelf");
    for (const std::string& path : TemplatePaths(*table)) {
        SCOPED_TRACE(path);
        auto dish = ZOdirid::Update::UResources::Load<engine::layout::Template>(path);
        ASSERT_TRUE(dish);
        const engine::SceneObject* instance = dish->Instantiate(shelf);
        // The name is the part after the last slash. Without a slash rfind returns npos, adding 1
        // wraps to 0, and the whole path is compared.
        EXPECT_EQ(instance->Name(), path.substr(path.rfind('/') + 1));
        const auto* image = instance->GetComponent<engine::gui::Image>();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->GetSprite());
        const auto* label = instance->GetComponentInChildren<engine::gui::Text>();
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->Content().empty());
    }
    // Each path adds one child, so a path listed twice also counts twice on both sides.
    EXPECT_EQ(shelf->ChildCount(), TemplatePaths(*table).size());
    // The instances stay in the scene for two frames, so a failure in their per-frame work would
    // show up here as well.
    runner_.Frames(2);
}

}  // namespace
