#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/TypeNames.h"
#include "framework/values/ESData.h"
#include "progress/Dictionary.h"
#include "progress/ItemLevels.h"
#include "progress/LevelNumbering.h"
#include "progress/StarMap.h"
#include "ui/UIMod.h"

class DataController;
class GlobalSaveData;

// The player's state: the saved values (coins, diamonds, stamina, boosters, the piggy bank, tutorial
// progress, play counters, the frontier), each written to the encrypted store at every set; the stars
// of every level (StarMap) and the item levels of every restaurant (ItemLevels), kept as JSON text in
// the plain store; the level numbering (LevelNumbering) and the rules that open levels and
// restaurants; and the choices that the lobby hands to the next level.
class GlobalData : public engine::Behaviour {
public:
    using ESInt = UI_::GameScript::Util::Core::ESInt;
    using ESBool = UI_::GameScript::Util::Core::ESBool;

    // The fields a layout file sets: dataCtrl and saveData.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The component once OnInit has run, else null.
    static engine::Handle<GlobalData> Ins();

    // Choices carried from the lobby into a level, and tutorial state; never saved.
    inline static int CurrentLevel = 0;  // level id being played
    inline static int CurrentHall = 1;   // restaurant being played or shown
    inline static int cur_levelChoice_show_num = 0;
    inline static bool IsOpenNoFireBlack = false;  // super-cooker booster chosen for the next level
    inline static bool IsOpenDoubleCoin = false;   // double-income booster chosen
    inline static bool IsOpenQuickCook = false;    // quick-cook booster chosen
    inline static bool IsOpenNextLevel = false;    // the lobby offers the next level after a win
    inline static bool IsRunningGuidance = false;  // the main tutorial is running
    inline static bool IsRunSpeGuidance = false;   // a special lesson is running
    inline static bool isNeedShwoUpgradeBoard = false;

    // The last restaurant level's id at sub-level 1, by restaurant.
    static const Dictionary<int> ResEndLvIndex;
    // Restaurant → finished-food state id → the item slots whose sell values make up its price.
    static const Dictionary<Dictionary<std::vector<int>>> ResStateFoodForm;
    // Restaurant 1's entry of ResStateFoodForm.
    static const Dictionary<std::vector<int>> hallOneFinishedFoodForm;
    // Restaurant → tray stage → [food state id of tray group 1, of the other group].
    static const Dictionary<std::vector<std::array<int, 2>>> ResStateId;

    bool isOpenPatience = true;    // customers' patience runs in the current level
    bool isChooseInPause = false;  // boosters chosen while a level runs apply at once
    // Raised after every stamina set.
    engine::MulticastDelegate<void()> OnStaminaValueChanged;
    // Set by the boot scene.
    engine::Handle<DataController> dataCtrl;
    engine::Handle<GlobalSaveData> saveData;

    // Registers Ins, creates the saved values of saveData and then its own (writing every missing
    // key's default), and builds the dish templates. The tuning asset
    // "config" must be loadable.
    void OnInit();

    // The saved values. Getters read the store each time, so a change listener reading its own
    // value still sees the old one.
    int GuidanecPro() const;  // tutorial progress: 1 first level … 4 done
    void GuidanecPro(int value);
    int CoinsNum() const;
    // Reports the change to analytics.
    void CoinsNum(int value);
    int StaminaNum() const;
    // Stores the value clamped to 0 … 5; a value of exactly 4 also restarts the recovery countdown.
    void StaminaNum(int value);
    int DiamondNum() const;
    // Updates the lobby's counter and reports the change to analytics.
    void DiamondNum(int value);
    int FinishGameNum() const;  // levels finished, won or lost
    void FinishGameNum(int value);
    int LoseGameNum() const;
    void LoseGameNum(int value);
    int PiggBankNum() const;
    // Stores at most 200.
    void PiggBankNum(int value);
    bool IsPigCycleOver() const;
    void IsPigCycleOver(bool value);
    bool IsShowDailyVideo() const;
    void IsShowDailyVideo(bool value);
    // The frontier: the level id, at sub-level 1, whose first star was won last; 10101 at first.
    int MaxUnlockLevelIndex() const;
    void MaxUnlockLevelIndex(int value);
    // Booster counts: any value is stored, one below 1 reads as 0.
    int SuperCookerNum() const;
    void SuperCookerNum(int value);
    int IncomeDoubleNum() const;
    void IncomeDoubleNum(int value);
    int QuickCookNum() const;
    void QuickCookNum(int value);
    int MagicCandyNum() const;
    void MagicCandyNum(int value);
    int MagicDessertNum() const;
    void MagicDessertNum(int value);
    int ExtraThreeCustomerNum() const;
    void ExtraThreeCustomerNum(int value);
    int ExtraTimeNum() const;
    void ExtraTimeNum(int value);
    int ExtraChoiceNum() const;
    void ExtraChoiceNum(int value);
    bool IsFinishGuidance() const;  // the whole tutorial is finished
    void IsFinishGuidance(bool value);

    // The screen stack for dialogs that open both in the lobby and in a level: the level's dialog
    // stack in the level scene "Restaurant", else the lobby's; null when the scene has none.
    static engine::Handle<VUI::UIMod<>> GetCutUiMod();
    // A testing aid the game never runs: opens every level and fills the purse.
    void UnlockSpecificLevel();

    // The level key of CurrentLevel: the first three digits of its decimal text. CurrentLevel must
    // be a level id; with fewer than three digits std::logic_error is thrown.
    int GetCutLevelKey() const;
    // The key's level id at sub-level 1: its decimal text followed by "01".
    int GetLevelIndexByLevelKey(int key) const;
    // The 120 level keys in order.
    std::vector<int> BuildLevelCellKeyArr() const;
    // Level key → position 1 … 120, the number the lobby shows.
    const Dictionary<int>& LevelIndexDict() const { return numbering_.Positions(); }
    // Restaurant → the star total that opens it.
    const Dictionary<int>& HallUnlockNum() const { return stars_.HallUnlockNum(); }
    // [levelMainIndex, levelSecondIndex] of CurrentLevel's record.
    std::array<int, 2> GetCutMainAndSecondLevel() const;

    // The star map, read from the plain store at every get; a first get stores 101 open and every
    // other level locked.
    Dictionary<int> LevelCellInfoDict();
    void LevelCellInfoDict(Dictionary<int> stars);
    // Sets a level's stars, in its place; a value above 3 leaves a present key unchanged, while a new
    // key takes any value at the end. The map is stored either way.
    void SetLevelIndex(int key, int newValue);
    // The sum of the positive star values.
    int GetCutOwnStarNum();
    // Opens the first level of restaurant 2, 3 or 4 at a star total of exactly 30, 60 or 120.
    void ControlLevelUnlock();
    // After a first win (secondIndex 1) opens the next level and moves the frontier to the won
    // level. A restaurant's last level needs the next restaurant's star total first; the game's last
    // level opens nothing.
    void FindNextLevel(int cutLevelKey, int secondIndex);

    // Stores every item of every restaurant at level 1 when no item levels are stored.
    void InitHallItemLcDict();
    // Restaurant → item levels by slot, read from the plain store at every get.
    Dictionary<std::vector<int>> HallItemLevelDict() const;
    void HallItemLevelDict(const Dictionary<std::vector<int>>& levels);
    void ChangeCutHallItemLevel(int hallIndex, std::vector<int> changedLevelArr);
    std::vector<int> GetCutHallItemLevelArr(int hallIndex) const;
    std::vector<int> GetCutHallItemLevelArr() const;
    // The drink machine's item level in CurrentHall; -1 for a restaurant without one.
    int GetCurHallJuiceMachineLv() const;
    // The restaurant's item levels with 0 for each slot still locked at level id cutLevel.
    std::vector<int> CheckUnlockArr(int hallIndex, int cutLevel) const;
    // Whether some item of the restaurant is below level 3.
    bool CutShopExistNoFullLevel(int hallIndex) const;

    // The display template (a resource path) of dish `index` of CurrentHall.
    const std::string& OrderSpawnObj(int index) const;
    // The price of a finished food of CurrentHall: its item slots' sell values at their levels.
    int CalcStateSellValue(int FoodId) const;
    // The same at the given item levels of CurrentHall, by slot.
    int CalcStateSellValue(int FoodId, const std::vector<int>& itemLevels) const;
    // Cell sellIndex of the value row of item slot levelIndex's level in CurrentHall (typically a
    // cooking time); logs an error and gives 0 when the row is empty or has no such cell.
    int GetCutItemCdTime(int levelIndex, int sellIndex) const;
    std::array<int, 2> GetCutFoodStateIndex(int stageIndex) const;
    // Whether a cooked food may leave its griddle: restaurant 1 needs a plate waiting for food,
    // restaurants 2 … 4 a free tray of the group; false for any other restaurant.
    bool CanSwitch(int cutHall, int FsmGroupId) const;

protected:
    void OnDestroyed() override;

private:
    void OnCoinNumChange(int oldV, int newV);
    void DiamondNumChange(int oldV, int endV);
    void BuildAllFoodObjKeyMap();

    std::optional<ESInt> guidanecPro_;
    std::optional<ESInt> coinsNum_;
    std::optional<ESInt> staminaNum_;
    std::optional<ESInt> diamondNum_;
    std::optional<ESInt> finishGameNum_;
    std::optional<ESInt> loseGameNum_;
    std::optional<ESInt> piggBankNum_;
    std::optional<ESBool> isPigCycleOver_;
    std::optional<ESBool> isShowDailyVideo_;
    std::optional<ESInt> maxUnlockLevelIndex_;
    std::optional<ESInt> superCookerNum_;
    std::optional<ESInt> incomeDoubleNum_;
    std::optional<ESInt> quickCookNum_;
    std::optional<ESInt> magicCandyNum_;
    std::optional<ESInt> magicDessertNum_;
    std::optional<ESInt> extraThreeCustomerNum_;
    std::optional<ESInt> extraTimeNum_;
    std::optional<ESInt> extraChoiceNum_;
    std::optional<ESBool> isFinishGuidance_;

    LevelNumbering numbering_;
    StarMap stars_;
    ItemLevels itemLevels_;
    // Restaurant → dish index → the dish's display template.
    Dictionary<Dictionary<std::string>> AllResFood;
};

FK_TYPE_NAME(GlobalData, "GlobalData")
