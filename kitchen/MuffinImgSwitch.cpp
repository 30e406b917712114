/*
 * Picks the picture once, at start: the current restaurant's item levels give the cake batter's
 * level, which selects the sprite name; a list without that slot makes at() throw.
 */
#include "kitchen/MuffinImgSwitch.h"

#include <string>
#include <vector>

#include "data/resources/UResources.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/widgets/Atlas.h"

void MuffinImgSwitch::OnStart() {
    mImage = GetComponent<engine::gui::Image>();
    const std::vector<int> levels = GlobalData::Ins()->GetCutHallItemLevelArr(GlobalData::CurrentHall);
    const std::string& spriteName =
        DataController::Ins()->CutLevelSpriteName(GlobalData::CurrentHall, levels.at(kCakeSlot), kPlateCakeEntry);
    auto atlas = ZOdirid::Update::UResources::Load<Atlas>("HallOneShop");
    mImage->SetSprite(atlas->GetSprite(spriteName));
}
