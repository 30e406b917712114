/*
 * Binds each optional member to its store key and default. Until Init has run, the header's
 * getters and setters throw std::bad_optional_access, because they go through value(). A key
 * string must stay as it is, or progress saved under it is no longer found.
 */
#include "progress/GlobalSaveData.h"

#include "framework/assets/Config.h"

void GlobalSaveData::Init() {
    guidance_BlackFood_.emplace("isDoBlackFoodGuidance", false, true);
    guidance_FinishFood_.emplace("isDoFinishedFoodGuidance", false, true);
    guidance_SideGoal_BlackFood_.emplace("sideGoal_blackFood", false, true);
    guidance_SideGoal_Patience_.emplace("sideGoal_patience", false, true);
    guidance_SideGoal_Rubbish_.emplace("sideGoal_rubbish", false, true);
    isFinishGoodMood_.emplace("isFinishGoodMood", false, true);
    isFinishTimeMode_.emplace("isFinishTimeMode", false, true);
    isFinishComboTu_.emplace("isFinishComboTu", false, true);
    freeDiamondDisableTime_.emplace("freeBtnDisableTime", 0, true);
    pigBankDisableTime_.emplace("pigBankDisableTime", 0, true);
    pigBankRemainingTime_.emplace("pigBankRemainingTime", UI::Config::Ins()->PigBankTime, true);
    staminaDisableTime_.emplace("staminaDisableTime", 0, true);
    // The default is -1 rather than 0 because 0 is a real item slot.
    cutUpgradeItemIndex_.emplace("cutUpgradeItem", -1, true);
    cutWinLevelIndex_.emplace("cutWinLevelIndex", -1, true);
    levelWinNum_.emplace("levelWinNum", 0, true);
}
