/*
 * Holds the player's running state: currencies, boosters, progress flags, stars and item levels,
 * plus the fixed tables that link dishes to item slots. OnInit has to run first, as it publishes
 * the instance and creates the stored counters that the getters and setters work on. Changes of
 * coins and diamonds come back through handlers that feed statistics, the daily task and the
 * diamond display. Star and item-level calls are handed on to stars_ and itemLevels_, while prices
 * and cooking times combine the player's item levels with the value rows of DataController.
 */
#include "progress/GlobalData.h"

#include <algorithm>
#include <string_view>

#include "client/GameClient/StatEvent.h"
#include "data/security/CipherTextError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/io/PrefStore.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/assets/UIAssetLoad.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "kitchen/ModWindowDialog.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/DiamondNum.h"
#include "progress/DataController.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModDailyTask.h"
#include "progress/UI/TimeUtil.h"

namespace {

using engine::io::PrefStore;
using GameClient::StatEvent;

// Preference key that marks the star rows as already handled by UnlockSpecificLevel; its presence
// is tested there, not its text.
constexpr std::string_view kUnlockAll = "unlockAll";
constexpr int kMaxStamina = 5;
// Setting stamina to this value restarts the recovery countdown.
constexpr int kStaminaCountdownStart = 4;
constexpr int kMaxPiggyBank = 200;

engine::Handle<GlobalData> instance;

// CurrentHall goes back to 1 and not 0, because restaurants count from 1 and the tables keyed by
// restaurant throw on 0.
void ResetStatics() {
    instance.Reset();
    GlobalData::CurrentLevel = 0;
    GlobalData::CurrentHall = 1;
    GlobalData::cur_levelChoice_show_num = 0;
    GlobalData::IsOpenNoFireBlack = false;
    GlobalData::IsOpenDoubleCoin = false;
    GlobalData::IsOpenQuickCook = false;
    GlobalData::IsOpenNextLevel = false;
    GlobalData::IsRunningGuidance = false;
    GlobalData::IsRunSpeGuidance = false;
    GlobalData::isNeedShwoUpgradeBoard = false;
}
const engine::StaticReset resetStatics{&ResetStatics};

// The stored value. An entry that cannot be deciphered reads as the value held in memory, as it did
// when the value was created (the fault was logged then).
template <class T>
T Stored(const std::optional<UI_::Scripts::Util::Core::ESData<T>>& value) {
    // Only the deciphering fault is caught. On a counter that OnInit has not created yet, value()
    // throws std::bad_optional_access, and that passes on to the caller.
    try {
        return value.value().Load();
    } catch (const ZOdirid::Security::CipherTextError&) {
        return value.value().Value();
    }
}

// Stores the value as given; any limit has to be applied by the setter before it calls this.
template <class T>
void Assign(std::optional<UI_::Scripts::Util::Core::ESData<T>>& value, T newValue) {
    value.value().SetValue(newValue);
}

// A negative count reads as 0 but stays negative in storage. After a setter was given -2 the
// getter gives 0, so a caller that writes getter + 1 stores 1, not -1.
int Booster(const std::optional<GlobalData::ESInt>& value) { return std::max(Stored(value), 0); }

// Signed differences wrap instead of overflowing, as the counters themselves would.
int Difference(int from, int to) { return static_cast<int>(std::int64_t{from} - to); }

}  // namespace

// Filled during static initialisation, whose order across source files is not fixed, so
// LastLevelIds must not depend on another file's dynamically initialised statics.
const Dictionary<int> GlobalData::ResEndLvIndex = LevelNumbering::LastLevelIds();

// Restaurant, then food state, then the item slots whose values make up its price: state 3 of
// restaurant 1 adds up slots 0, 5 and 8. Keys must be unique within each map, since the list
// constructor uses Add, and a throw during static initialisation ends the program.
const Dictionary<Dictionary<std::vector<int>>> GlobalData::ResStateFoodForm{
    {1, {{0, {0}}, {1, {0, 5}}, {2, {0, 6}}, {3, {0, 5, 8}}, {4, {0, 6, 7}}, {5, {1}}}},
    {2, {{0, {0}}, {1, {1}}, {2, {1, 8}}, {3, {0, 9}}, {4, {2}}}},
    {3, {{0, {0}}, {1, {1, 13}}, {2, {2}}, {3, {0, 10}}, {4, {1, 11}}, {5, {1, 12}}, {6, {1, 11, 12}}, {7, {3}}}},
    {4,
     {{0, {1}},
      {1, {0}},
      {2, {3}},
      {3, {0, 13}},
      {4, {0, 14}},
      {5, {0, 13, 14}},
      {6, {0, 11}},
      {7, {0, 14}},
      {8, {0, 11, 14}},
      {9, {2}}}},
};

// A copy of restaurant 1's part. It must stay below ResStateFoodForm, because statics of one file
// are initialised in the order they are defined.
const Dictionary<std::vector<int>> GlobalData::hallOneFinishedFoodForm = GlobalData::ResStateFoodForm.At(1);

// Restaurant, then stage index, then a pair of numbers. Restaurant 1 has an empty list, so no
// stage index is valid there.
const Dictionary<std::vector<std::array<int, 2>>> GlobalData::ResStateId{
    {1, {}},
    {2, {{1, 0}, {2, 3}}},
    {3, {{0, 1}, {3, 4}, {0, 5}, {0, 6}}},
    {4, {{0, 1}, {6, 4}, {7, 3}, {8, 5}}},
};

// Both references are used without a null check, saveData as early as OnInit, so the layout has to
// set them.
void GlobalData::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("dataCtrl", &GlobalData::dataCtrl);
    v.Field("saveData", &GlobalData::saveData);
}

// Empty before OnInit and again after OnDestroyed of the current instance.
engine::Handle<GlobalData> GlobalData::Ins() { return instance; }

// The instance is published before saveData->Init, so code reached from there can already call
// Ins(), but the counters do not exist yet and reading one would throw. The strings are storage
// names, and some differ from the field, such as "enter_game_num" for finishGameNum_; renaming one
// loses touch with the value saved under it. The first frontier, 10101, is restaurant 1, level 1,
// sub-level 1.
void GlobalData::OnInit() {
    instance = this;
    saveData->Init();
    guidanecPro_.emplace("guidance_progress", 1, true);
    coinsNum_.emplace("game_coins", 100, true);
    staminaNum_.emplace("game_stamina", kMaxStamina, true);
    diamondNum_.emplace("game_diamond", 0, true);
    finishGameNum_.emplace("enter_game_num", 0, true);
    loseGameNum_.emplace("loseGameNum", 0, true);
    piggBankNum_.emplace("pig_bank_diamond", 0, true);
    isPigCycleOver_.emplace("pig_cycle_over", false, true);
    isShowDailyVideo_.emplace("is_show_Daily_Video", false, true);
    maxUnlockLevelIndex_.emplace("max_unlock_level_index", 10101, true);
    superCookerNum_.emplace("superCookerNum", 3, true);
    incomeDoubleNum_.emplace("incomeDoubleNum", 3, true);
    quickCookNum_.emplace("quickCookNum", 3, true);
    magicCandyNum_.emplace("magicCandyNum", 3, true);
    magicDessertNum_.emplace("magicDessertNum", 3, true);
    extraThreeCustomerNum_.emplace("extraThreeCustomerNum", 3, true);
    extraTimeNum_.emplace("extraTimeNum", 3, true);
    extraChoiceNum_.emplace("extraChoiceNum", 3, true);
    isFinishGuidance_.emplace("isRunGuidance", false, true);
    // The handlers must be added after emplace, which builds a new object with an event of its
    // own; a later emplace would drop them.
    diamondNum_->OnValueChange.Add({this, &GlobalData::DiamondNumChange});
    coinsNum_->OnValueChange.Add({this, &GlobalData::OnCoinNumChange});
    BuildAllFoodObjKeyMap();
}

// The check keeps an older component that is destroyed late from clearing a newer one that has
// since taken its place.
void GlobalData::OnDestroyed() {
    if (instance.Get() == this) instance.Reset();
}

// Most pairs below pass values through unchanged. The exceptions are the piggy bank, capped on
// writing, the boosters, raised to 0 on reading, and stamina, whose setter stands further down.
int GlobalData::GuidanecPro() const { return Stored(guidanecPro_); }
void GlobalData::GuidanecPro(int value) { Assign(guidanecPro_, value); }
int GlobalData::CoinsNum() const { return Stored(coinsNum_); }
void GlobalData::CoinsNum(int value) { Assign(coinsNum_, value); }
int GlobalData::StaminaNum() const { return Stored(staminaNum_); }
int GlobalData::DiamondNum() const { return Stored(diamondNum_); }
void GlobalData::DiamondNum(int value) { Assign(diamondNum_, value); }
int GlobalData::FinishGameNum() const { return Stored(finishGameNum_); }
void GlobalData::FinishGameNum(int value) { Assign(finishGameNum_, value); }
int GlobalData::LoseGameNum() const { return Stored(loseGameNum_); }
void GlobalData::LoseGameNum(int value) { Assign(loseGameNum_, value); }
int GlobalData::PiggBankNum() const { return Stored(piggBankNum_); }
// Limited from above only: 250 is stored as 200, a negative value as it is.
void GlobalData::PiggBankNum(int value) { Assign(piggBankNum_, std::min(value, kMaxPiggyBank)); }
bool GlobalData::IsPigCycleOver() const { return Stored(isPigCycleOver_); }
void GlobalData::IsPigCycleOver(bool value) { Assign(isPigCycleOver_, value); }
bool GlobalData::IsShowDailyVideo() const { return Stored(isShowDailyVideo_); }
void GlobalData::IsShowDailyVideo(bool value) { Assign(isShowDailyVideo_, value); }
int GlobalData::MaxUnlockLevelIndex() const { return Stored(maxUnlockLevelIndex_); }
void GlobalData::MaxUnlockLevelIndex(int value) { Assign(maxUnlockLevelIndex_, value); }
int GlobalData::SuperCookerNum() const { return Booster(superCookerNum_); }
void GlobalData::SuperCookerNum(int value) { Assign(superCookerNum_, value); }
int GlobalData::IncomeDoubleNum() const { return Booster(incomeDoubleNum_); }
void GlobalData::IncomeDoubleNum(int value) { Assign(incomeDoubleNum_, value); }
int GlobalData::QuickCookNum() const { return Booster(quickCookNum_); }
void GlobalData::QuickCookNum(int value) { Assign(quickCookNum_, value); }
int GlobalData::MagicCandyNum() const { return Booster(magicCandyNum_); }
void GlobalData::MagicCandyNum(int value) { Assign(magicCandyNum_, value); }
int GlobalData::MagicDessertNum() const { return Booster(magicDessertNum_); }
void GlobalData::MagicDessertNum(int value) { Assign(magicDessertNum_, value); }
int GlobalData::ExtraThreeCustomerNum() const { return Booster(extraThreeCustomerNum_); }
void GlobalData::ExtraThreeCustomerNum(int value) { Assign(extraThreeCustomerNum_, value); }
int GlobalData::ExtraTimeNum() const { return Booster(extraTimeNum_); }
void GlobalData::ExtraTimeNum(int value) { Assign(extraTimeNum_, value); }
int GlobalData::ExtraChoiceNum() const { return Booster(extraChoiceNum_); }
void GlobalData::ExtraChoiceNum(int value) { Assign(extraChoiceNum_, value); }
bool GlobalData::IsFinishGuidance() const { return Stored(isFinishGuidance_); }
void GlobalData::IsFinishGuidance(bool value) { Assign(isFinishGuidance_, value); }

// The value is compared before clamping, which is harmless because 4 lies within 0 to 5. It
// restarts the countdown whether stamina falls from 5 or rises from 3. Out-of-range input is
// pulled in: 7 stores 5 and -1 stores 0.
void GlobalData::StaminaNum(int value) {
    if (value == kStaminaCountdownStart) saveData->StaminaDisableTime(UI::TimeUtil::Timestamp());
    Assign(staminaNum_, std::clamp(value, 0, kMaxStamina));
    // Raised last, so listeners see both the new time and the new stamina. It fires even when the
    // clamped value equals the old one.
    OnStaminaValueChanged.Invoke();
}

// A drop from 100 to 70 reports 30 spent and returns, so spending never touches the daily task. A
// rise from 70 to 100 adds 30 to FullPocket and reports 30 earned; without a task module only the
// report is made.
void GlobalData::OnCoinNumChange(int oldV, int newV) {
    if (newV < oldV) return StatEvent::金币消耗.Trigger(StatEvent::Params{{"消耗数量", Difference(oldV, newV)}});
    if (engine::Handle<ModDailyTask> tasks = ModDailyTask::Ins()) tasks->AddProgress(DailyTaskType::FullPocket, Difference(newV, oldV));
    StatEvent::金币收入.Trigger(StatEvent::Params{{"收入数量", Difference(newV, oldV)}});
}

// The on-screen counter may not exist, in which case only the statistic is sent.
void GlobalData::DiamondNumChange(int oldV, int endV) {
    if (engine::Handle<UI::DiamondNum> counter = UI::DiamondNum::Ins()) counter->SetDiamondNumShow(oldV, endV);
    if (endV < oldV) StatEvent::钻石消耗.Trigger(StatEvent::Params{{"消耗数量", Difference(oldV, endV)}});
    else StatEvent::钻石收入.Trigger(StatEvent::Params{{"收入数量", Difference(endV, oldV)}});
}

// The choice hangs on the scene's exact name; every scene not called "Restaurant" gets the lobby's
// module.
engine::Handle<VUI::UIMod<>> GlobalData::GetCutUiMod() {
    if (engine::SceneManager::ActiveScene().Name() == "Restaurant") return ModWindowDialog::Ins();
    return LobbyUIMod::Ins();
}

// The counters are overwritten on each call, as they are set before the key is tested; only the
// star rows are limited to one run. The frontier 44003 is restaurant 4, level 40, sub-level 3.
void GlobalData::UnlockSpecificLevel() {
    GuidanecPro(4);
    IsFinishGuidance(true);
    CoinsNum(100000);
    DiamondNum(100000);
    PiggBankNum(120);
    MaxUnlockLevelIndex(44003);
    PrefStore& store = PrefStore::Current();
    if (store.HasKey(kUnlockAll)) return;
    // LevelCellInfoDict returns a copy, so SetLevelIndex can change the stars without disturbing
    // the loop.
    for (const auto& [key, stars] : LevelCellInfoDict()) SetLevelIndex(key, 0);
    // Written after the loop, so a run cut short by an exception is repeated in full next time.
    store.SetString(kUnlockAll, "yyyy");
}

void GlobalData::BuildAllFoodObjKeyMap() {
    const UI::UIAssetLoad& assets = *UI::UIAssetLoad::uiAssetLoader();
    const std::array<const std::vector<std::string>*, 4> dishLists{&assets.ResFood1, &assets.ResFood2,
                                                                   &assets.ResFood3, &assets.ResFood4};
    // Emptied first because Add throws on a key already present, which a second build would hit.
    AllResFood = {};
    for (std::size_t restaurant = 0; restaurant < dishLists.size(); ++restaurant) {
        Dictionary<std::string> dishes;
        for (std::size_t dish = 0; dish < dishLists[restaurant]->size(); ++dish)
            dishes.Add(static_cast<int>(dish), (*dishLists[restaurant])[dish]);
        // Restaurant keys start at 1 while dish keys start at 0, the numbering OrderSpawnObj
        // relies on.
        AllResFood.Add(static_cast<int>(restaurant) + 1, std::move(dishes));
    }
}

// ---- Level numbering

int GlobalData::GetCutLevelKey() const { return LevelNumbering::KeyOf(CurrentLevel); }

int GlobalData::GetLevelIndexByLevelKey(int key) const { return LevelNumbering::FirstIdOf(key); }

std::vector<int> GlobalData::BuildLevelCellKeyArr() const { return LevelNumbering::Keys(); }

std::array<int, 2> GlobalData::GetCutMainAndSecondLevel() const {
    return dataCtrl->GetCutMainAndSecondIndex(CurrentLevel);
}

// ---- Stars

Dictionary<int> GlobalData::LevelCellInfoDict() { return stars_.Get(); }

void GlobalData::LevelCellInfoDict(Dictionary<int> stars) { stars_.Set(std::move(stars)); }

void GlobalData::SetLevelIndex(int key, int newValue) { stars_.SetLevel(key, newValue); }

int GlobalData::GetCutOwnStarNum() { return stars_.OwnStars(); }

void GlobalData::ControlLevelUnlock() { stars_.OpenRestaurantAtItsTotal(); }

// The order of the two tests matters: OpenAfterFirstWin runs only when secondIndex is 1. When it
// returns true the frontier becomes the first id of the given key, and
// DataController::GetCutUnlockObjSeqArr then picks its item row by that frontier.
void GlobalData::FindNextLevel(int cutLevelKey, int secondIndex) {
    if (secondIndex == 1 && stars_.OpenAfterFirstWin(cutLevelKey)) MaxUnlockLevelIndex(GetLevelIndexByLevelKey(cutLevelKey));
}

// ---- Item levels

void GlobalData::InitHallItemLcDict() { itemLevels_.InitOnce(*dataCtrl); }

// The caller gets a copy; edits take effect only when handed back through the setter or
// ChangeCutHallItemLevel.
Dictionary<std::vector<int>> GlobalData::HallItemLevelDict() const { return itemLevels_.Get(); }

void GlobalData::HallItemLevelDict(const Dictionary<std::vector<int>>& levels) { itemLevels_.Set(levels); }

void GlobalData::ChangeCutHallItemLevel(int hallIndex, std::vector<int> changedLevelArr) {
    itemLevels_.SetHall(hallIndex, std::move(changedLevelArr));
}

std::vector<int> GlobalData::GetCutHallItemLevelArr(int hallIndex) const { return itemLevels_.OfHall(hallIndex); }

std::vector<int> GlobalData::GetCutHallItemLevelArr() const { return GetCutHallItemLevelArr(CurrentHall); }

int GlobalData::GetCurHallJuiceMachineLv() const { return itemLevels_.DrinkMachineLevel(CurrentHall); }

std::vector<int> GlobalData::CheckUnlockArr(int hallIndex, int cutLevel) const {
    return itemLevels_.WithLockedSlots(*dataCtrl, hallIndex, cutLevel);
}

bool GlobalData::CutShopExistNoFullLevel(int hallIndex) const { return itemLevels_.AnyBelowTop(hallIndex); }

// ---- Kitchen helpers

const std::string& GlobalData::OrderSpawnObj(int index) const { return AllResFood.At(CurrentHall).At(index); }

int GlobalData::CalcStateSellValue(int FoodId) const { return CalcStateSellValue(FoodId, GetCutHallItemLevelArr()); }

// Each slot is priced at its own level. In restaurant 1, FoodId 3 uses slots 0, 5 and 8; with
// levels 2, 1 and 3 there, the price is row 2 entry 0 plus row 1 entry 5 plus row 3 entry 8. An
// unknown FoodId, a level list that is too short or an empty value row throws std::out_of_range.
int GlobalData::CalcStateSellValue(int FoodId, const std::vector<int>& levels) const {
    int price = 0;
    for (int slot : ResStateFoodForm.At(CurrentHall).At(FoodId)) {
        const auto index = static_cast<std::size_t>(slot);
        price += dataCtrl->GetCutItemLvSellPrice(CurrentHall, levels.at(index)).at(index);
    }
    return price;
}

// The two indexes are separate: levelIndex picks the slot whose level selects the row, sellIndex
// the entry read from that row. A bad levelIndex throws, whereas an empty row or a bad sellIndex
// is logged and gives 0.
int GlobalData::GetCutItemCdTime(int levelIndex, int sellIndex) const {
    const int level = GetCutHallItemLevelArr().at(static_cast<std::size_t>(levelIndex));
    const std::vector<int>& row = dataCtrl->GetCutItemLvSellPrice(CurrentHall, level);
    if (row.empty()) {
        engine::Log::Error("没有拿到物品等级对应的价格和CD时间.");
        return 0;
    }
    if (sellIndex >= 0 && static_cast<std::size_t>(sellIndex) < row.size()) return row[static_cast<std::size_t>(sellIndex)];
    engine::Log::Error("售价和CD表中没有这个物品:" + DecimalText(sellIndex) + " -- 数组的长度:" + DecimalText(row.size()));
    return 0;
}

// In restaurant 2, stage 1 gives [2, 3] and stage 2 throws std::out_of_range, as does a negative
// stage, which the cast turns into a huge index.
std::array<int, 2> GlobalData::GetCutFoodStateIndex(int stageIndex) const {
    return ResStateId.At(CurrentHall).at(static_cast<std::size_t>(stageIndex));
}

// The board of the restaurant asked about must exist, as its handle is used unchecked. An unknown
// restaurant gives false without touching a board.
bool GlobalData::CanSwitch(int cutHall, int FsmGroupId) const {
    switch (cutHall) {
        case 1: return HallOneBoard::Ins()->IsPlatePosFull();
        case 2: return HallTwoBoard::Ins()->IsHasEmptyTrayPos(FsmGroupId);
        case 3: return HallThreeBoard::Ins()->IsHasEmptyTrayPos(FsmGroupId);
        case 4: return HallFourBoard::Ins()->IsHasEmptyTrayPos(FsmGroupId);
        default: return false;
    }
}
