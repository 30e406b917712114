/*
 * Checks that an item's sprite is replaced after its first frame by one named after the
 * restaurant, the item slot and the saved level. Where no level applies, the scene's own sprite
 * must stay and the log must say why. Shown builds an item and reads back its sprite name, while
 * SetLevels rewrites one restaurant's saved levels and so has to run before it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "engine/gui/Sprite.h"
#include "engine/render/ImageAssets.h"
#include "kitchen/SwitchImgByLevel.h"
#include "progress/PlayerFixture.h"
#include "support/LogCapture.h"

namespace {

class SwitchImgByLevelTest : public progress_test::PlayerFixture {
protected:
    SwitchImgByLevelTest() { engine::render::ImageAssets::Register(); }
    // CurrentHall is static and Shown overwrites it, so it goes back to 1 or the next test would
    // start in another restaurant.
    ~SwitchImgByLevelTest() override { GlobalData::CurrentHall = 1; }

    // The picture an item shows once its first frame has run; "" for none.
    std::string Shown(int hall, int itemIndex, const std::string& name = "Item") {
        GlobalData::CurrentHall = hall;
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* image = object->AddComponent<engine::gui::Image>();
        // The item starts with a named sprite, so "FromTheScene" in a result proves that the
        // component left the picture alone.
        image->SetSprite(kept_);
        object->AddComponent<SwitchImgByLevel>()->itemIndex = itemIndex;
        runner_.Frames(1);
        const std::shared_ptr<engine::gui::Sprite>& sprite = image->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    void SetLevels(int hall, std::vector<int> levels) {
        Dictionary<std::vector<int>> all = player_->HallItemLevelDict();
        all.Set(hall, std::move(levels));
        player_->HallItemLevelDict(all);
    }

    engine::HeadlessRunner runner_{*engine_, 0.125f};
    std::shared_ptr<engine::gui::Sprite> kept_ = std::make_shared<engine::gui::Sprite>("FromTheScene", nullptr, engine::gui::Rect{0, 0, 1, 1});
    testing_support::LogCapture log_;
};

TEST_F(SwitchImgByLevelTest, TheItemShowsThePictureOfItsSavedLevel) {
    EXPECT_EQ(Shown(1, 0), "Hall1_Item00_1");
    std::vector<int> levels = player_->GetCutHallItemLevelArr(2);
    // Slot 7 at level 3 in restaurant 2 gives "Hall2_Item07_3", with the slot padded to two
    // digits.
    levels[7] = 3;
    SetLevels(2, levels);
    EXPECT_EQ(Shown(2, 7), "Hall2_Item07_3");
    EXPECT_EQ(Shown(1, 8), "Hall1_Item08_1");
    EXPECT_FALSE(log_.Contains("等级"));
}

TEST_F(SwitchImgByLevelTest, AnItemOutsideTheLevelsLogsItsNameAndKeepsItsPicture) {
    // The length itself is the first index past the end, and -1 below covers the other side of the
    // range.
    const int length = static_cast<int>(player_->GetCutHallItemLevelArr(1).size());
    EXPECT_EQ(Shown(1, length, "Griddle"), "FromTheScene");
    EXPECT_EQ(log_.Count("当前等级数组长度:" + std::to_string(length) + "-- 等级不在规定范围内:" +
                         std::to_string(length) + " -- 当前物品名:Griddle"),
              1);
    EXPECT_EQ(Shown(1, -1, "Plate"), "FromTheScene");
    EXPECT_TRUE(log_.Contains("当前物品名:Plate"));
}

TEST_F(SwitchImgByLevelTest, NoSavedLevelsLogsAndKeepsThePicture) {
    SetLevels(3, {});
    EXPECT_EQ(Shown(3, 0), "FromTheScene");
    EXPECT_EQ(log_.Count("没有获取到等级数组."), 1);
}

}  // namespace
