/*
 * Sets an item's picture by its upgrade level. On start it reads the current hall's level array,
 * takes the entry at itemIndex, asks DataController for the matching sprite name and loads that
 * sprite from the atlas. When no level can be found, it logs an error and leaves the picture
 * unchanged.
 */
#include "kitchen/SwitchImgByLevel.h"

#include <vector>

#include "data/resources/UResources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/DecimalText.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/widgets/Atlas.h"

void SwitchImgByLevel::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("itemIndex", &SwitchImgByLevel::itemIndex); }

void SwitchImgByLevel::OnStart() {
    mImage = GetComponent<engine::gui::Image>();
    const std::vector<int> levels = GlobalData::Ins()->GetCutHallItemLevelArr(GlobalData::CurrentHall);
    if (levels.empty()) {
        engine::Log::Error("没有获取到等级数组.");
        return;
    }
    // Valid slots run from 0 to one below the array's length: with 4 levels, slot 4 is already
    // refused.
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= levels.size()) {
        engine::Log::Error("当前等级数组长度:" + DecimalText(static_cast<int>(levels.size())) + "-- 等级不在规定范围内:" +
                           DecimalText(itemIndex) + " -- 当前物品名:" + Name());
        return;
    }
    const std::string& spriteName = DataController::Ins()->CutLevelSpriteName(
        GlobalData::CurrentHall, levels[static_cast<std::size_t>(itemIndex)], itemIndex);
    auto atlas = ZOdirid::Update::UResources::Load<Atlas>("HallOneShop");
    mImage->SetSprite(atlas->GetSprite(spriteName));
}
