#pragma once

#include <cstdint>
#include <optional>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "framework/values/ESData.h"

// The player's second group of saved values, on the player-state object: which special tutorial
// lessons have been shown, timer stamps and small counters. Each set is written to the encrypted
// store at once. The values exist once Init has run.
class GlobalSaveData : public engine::Behaviour {
public:
    using ESBool = UI_::GameScript::Util::Core::ESBool;
    using ESInt = UI_::GameScript::Util::Core::ESInt;
    using ESLong = UI_::GameScript::Util::Core::ESLong;

    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Creates the saved values in order, writing the default of every missing key. The piggy-bank
    // period's default comes from the tuning asset "config".
    void Init();

    // Done-marks of the special lessons, in the order of GuidanceType.
    bool Guidance_BlackFood() const { return guidance_BlackFood_.value().Value(); }
    void Guidance_BlackFood(bool value) { guidance_BlackFood_.value().SetValue(value); }
    bool Guidance_FinishFood() const { return guidance_FinishFood_.value().Value(); }
    void Guidance_FinishFood(bool value) { guidance_FinishFood_.value().SetValue(value); }
    bool Guidance_SideGoal_BlackFood() const { return guidance_SideGoal_BlackFood_.value().Value(); }
    void Guidance_SideGoal_BlackFood(bool value) { guidance_SideGoal_BlackFood_.value().SetValue(value); }
    bool Guidance_SideGoal_Patience() const { return guidance_SideGoal_Patience_.value().Value(); }
    void Guidance_SideGoal_Patience(bool value) { guidance_SideGoal_Patience_.value().SetValue(value); }
    bool Guidance_SideGoal_Rubbish() const { return guidance_SideGoal_Rubbish_.value().Value(); }
    void Guidance_SideGoal_Rubbish(bool value) { guidance_SideGoal_Rubbish_.value().SetValue(value); }
    bool IsFinishGoodMood() const { return isFinishGoodMood_.value().Value(); }
    void IsFinishGoodMood(bool value) { isFinishGoodMood_.value().SetValue(value); }
    bool IsFinishTimeMode() const { return isFinishTimeMode_.value().Value(); }
    void IsFinishTimeMode(bool value) { isFinishTimeMode_.value().SetValue(value); }
    bool IsFinishComboTu() const { return isFinishComboTu_.value().Value(); }
    void IsFinishComboTu(bool value) { isFinishComboTu_.value().SetValue(value); }

    std::int64_t FreeDiamondDisableTime() const { return freeDiamondDisableTime_.value().Value(); }
    void FreeDiamondDisableTime(std::int64_t value) { freeDiamondDisableTime_.value().SetValue(value); }
    // Unix seconds when the piggy-bank dialog was last closed, or the game quit with it open.
    std::int64_t PigBankDisableTime() const { return pigBankDisableTime_.value().Value(); }
    void PigBankDisableTime(std::int64_t value) { pigBankDisableTime_.value().SetValue(value); }
    // Seconds left of the piggy-bank period.
    std::int64_t PigBankRemainingTime() const { return pigBankRemainingTime_.value().Value(); }
    void PigBankRemainingTime(std::int64_t value) { pigBankRemainingTime_.value().SetValue(value); }
    // Unix seconds from which stamina recovery counts.
    std::int64_t StaminaDisableTime() const { return staminaDisableTime_.value().Value(); }
    void StaminaDisableTime(std::int64_t value) { staminaDisableTime_.value().SetValue(value); }

    // The item slot last upgraded (its shop cell plays the upgrade effect); -1 for none.
    int CutUpgradeItemIndex() const { return cutUpgradeItemIndex_.value().Value(); }
    void CutUpgradeItemIndex(int value) { cutUpgradeItemIndex_.value().SetValue(value); }
    // The level key won last, until the lobby has shown its reward; -1 for none.
    int CutWinLevelIndex() const { return cutWinLevelIndex_.value().Value(); }
    void CutWinLevelIndex(int value) { cutWinLevelIndex_.value().SetValue(value); }
    // Levels won.
    int LevelWinNum() const { return levelWinNum_.value().Value(); }
    void LevelWinNum(int value) { levelWinNum_.value().SetValue(value); }

private:
    std::optional<ESBool> guidance_BlackFood_;
    std::optional<ESBool> guidance_FinishFood_;
    std::optional<ESBool> guidance_SideGoal_BlackFood_;
    std::optional<ESBool> guidance_SideGoal_Patience_;
    std::optional<ESBool> guidance_SideGoal_Rubbish_;
    std::optional<ESBool> isFinishGoodMood_;
    std::optional<ESBool> isFinishTimeMode_;
    std::optional<ESBool> isFinishComboTu_;
    std::optional<ESLong> freeDiamondDisableTime_;
    std::optional<ESLong> pigBankDisableTime_;
    std::optional<ESLong> pigBankRemainingTime_;
    std::optional<ESLong> staminaDisableTime_;
    std::optional<ESInt> cutUpgradeItemIndex_;
    std::optional<ESInt> cutWinLevelIndex_;
    std::optional<ESInt> levelWinNum_;
};

FK_TYPE_NAME(GlobalSaveData, "GlobalSaveData")
