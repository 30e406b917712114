#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/res/TextAsset.h"
#include "engine/core/TypeNames.h"
#include "progress/AchievementData.h"
#include "progress/AchievementType.h"
#include "progress/ConstantLevel.h"
#include "progress/DailyTaskData.h"
#include "progress/LevelOutSide.h"
#include "progress/RandomLevel.h"
#include "progress/TableDict.h"

// The game's design data: level goals and rewards, the order plans of the levels, which items each
// restaurant has at which level, the items' prices, pictures and values, combo and sign-in rewards,
// achievement and daily-task targets. Read once from five table assets at start-up, then fixed.
//
// Restaurants are 1 … 4; a level id is restaurant × 10000 + level number × 100 + sub-level. A lookup
// of a row the tables lack, where no fallback is named, throws ConfigTableError.
class DataController : public engine::Behaviour {
public:
    // The fields a layout file can set: the five table assets.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    using LevelOutSide = ::LevelOutSide;
    using RandomLevel = ::RandomLevel;
    using ConstantLevel = ::ConstantLevel;
    // Restaurant → that restaurant's table.
    template <class Row>
    using HallTables = TableDict<TableDict<Row>>;

    // The component from the start of ReadTable on, else null.
    static engine::Handle<DataController> Ins();

    // The table assets, set by the boot scene's layout.
    std::shared_ptr<const engine::res::TextAsset> levelOrderConfig;
    std::shared_ptr<const engine::res::TextAsset> levelUnlockConfig;
    std::shared_ptr<const engine::res::TextAsset> ItemLvPriceValueImgConfig;
    std::shared_ptr<const engine::res::TextAsset> DailySignRewardConfig;
    std::shared_ptr<const engine::res::TextAsset> AchievementConfig;

    // Parses the five assets and reads every table. A fault in the data ends the reading, logged as
    // an error naming the asset, the table and the row; the tables read before it stay filled.
    void ReadTable();
    // Whether ReadTable has read every table; ReadFault says what stopped it when it did not.
    bool TablesRead() const { return tablesRead_; }
    const std::string& ReadFault() const { return readFault_; }

    // The restaurant's coins for combos of 3, 4 and 5 serves; restaurant 1's when it has none.
    const std::vector<int>& GetComboRewardArr(int hallIndex) const;
    // The level id's record; 10101's when it has none.
    const LevelOutSide& GetCutLevelOutSide(int levelIndex) const;
    // The record of GlobalData::CurrentLevel; the first record when it has none.
    const LevelOutSide& GetCutLevelOutSideInfo() const;
    // [levelMainIndex, levelSecondIndex] of the level id.
    std::array<int, 2> GetCutMainAndSecondIndex(int levelIndex) const;
    // [index, target] of the last non-zero main goal entry of the level id; [0, 0] when all are 0.
    std::array<int, 2> GetCutLvMainGoalNum(int levelIndex) const;
    // The level id's diamond reward; 4 when it has no record.
    int GetLvDiamindNum(int levelIndex) const;

    // Item flags for playing a level: beyond the player's frontier the row of the greatest key at or
    // below the level; up to it the row nearest the frontier (logged as "CloseKey:<key>").
    const std::vector<int>& GetCutUnlockObjSeqArr(int cutHallIndex, int cutLevelIndex) const;
    // Item flags for the upgrade shop: the level's row, else within the table's key range the
    // nearest row, else the first row.
    const std::vector<int>& GetHallItemUnlockSeqArr(int cutHallIndex, int cutLevelIndex) const;
    // The flags of the row keyed hallIndex × 10100 + 1.
    const std::vector<int>& GetHallUnlockSeq(int hallIndex) const;
    // The restaurant's number of item slots: the flag count of its first unlock row.
    int GetCutHallItemLvArrLength(int hallIndex) const;

    // The coins to upgrade item slot itemId from item level `level`.
    int GetNextLvPrice(int hallIndex, int level, int itemId) const;
    // The sprite name of item slot spriteId at item level `level` (level 1 for anything below).
    const std::string& CutLevelSpriteName(int hallIndex, int level, int spriteId) const;
    // The value row of an item level (row 4: each slot's value kind). An unknown level logs an error
    // and gives row 1; a restaurant without values logs an error and gives an empty row.
    const std::vector<int>& GetCutItemLvSellPrice(int hallIndex, int cutLevel) const;

    // Diamonds of sign-in day 1 … 7.
    int GetDailyReward(int day) const;
    const UI::AchievementData& GetAchievementData(AchievementType type) const;
    const UI::DailyTaskData& GetDailyTaskData(int key) const;

    // The tables as read, for the parts of the game that read them directly.
    const TableDict<std::vector<int>>& comboRewardDict() const { return comboRewardDict_; }
    const TableDict<LevelOutSide>& LevelOutSidesMap() const { return LevelOutSidesMap_; }
    const TableDict<RandomLevel>& randomLevelMap() const { return randomLevelMap_; }
    const TableDict<ConstantLevel>& constantLevelMap() const { return constantLevelMap_; }
    // Below 1: the level plays its fixed plan; 1 or more: its random plan.
    const TableDict<int>& levelLoadTypeMap() const { return levelLoadTypeMap_; }
    const HallTables<std::vector<int>>& ItemUnlockSeqDict() const { return ItemUnlockSeqDict_; }
    const HallTables<std::vector<int>>& ItemUpgradePriceDict() const { return ItemUpgradePriceDict_; }
    const HallTables<std::vector<std::string>>& ItemImgShowDict() const { return ItemImgShowDict_; }
    const HallTables<std::vector<int>>& ItemLvSellPriceDict() const { return ItemLvSellPriceDict_; }
    const TableDict<int>& DailyRewardDict() const { return DailyRewardDict_; }
    const TableDict<UI::AchievementData>& AchievementDict() const { return AchievementDict_; }
    const TableDict<UI::DailyTaskData>& DailyTaskDict() const { return DailyTaskDict_; }

protected:
    // Has the data modules loaded.
    void OnStart() override;

private:
    void ReadAll();

    bool tablesRead_ = false;
    std::string readFault_;

    TableDict<std::vector<int>> comboRewardDict_{"levelOrderConfig/combo_reward", "restaurant"};
    TableDict<LevelOutSide> LevelOutSidesMap_{"levelOrderConfig/levelOutSide", "level id"};
    TableDict<RandomLevel> randomLevelMap_{"levelOrderConfig/restaurant_1 to restaurant_4", "level id"};
    TableDict<ConstantLevel> constantLevelMap_{"levelOrderConfig/restaurant_1 to restaurant_4", "level id"};
    TableDict<int> levelLoadTypeMap_{"levelOrderConfig/restaurant_1 to restaurant_4", "level id"};
    HallTables<std::vector<int>> ItemUnlockSeqDict_{"levelUnlockConfig/restaurant_1 to restaurant_4", "restaurant"};
    HallTables<std::vector<int>> ItemUpgradePriceDict_{"ItemLvPriceValueImgConfig/PriceShow_1 to PriceShow_4",
                                                       "restaurant"};
    HallTables<std::vector<std::string>> ItemImgShowDict_{"ItemLvPriceValueImgConfig/PictureShow_1 to PictureShow_4",
                                                          "restaurant"};
    HallTables<std::vector<int>> ItemLvSellPriceDict_{
        "ItemLvPriceValueImgConfig/NumberContent_1 to NumberContent_4", "restaurant"};
    TableDict<int> DailyRewardDict_{"DailySignRewardConfig/Daily", "day"};
    TableDict<UI::AchievementData> AchievementDict_{"AchievementConfig/Achievement", "achievement type"};
    TableDict<UI::DailyTaskData> DailyTaskDict_{"AchievementConfig/DailyTask", "task type"};
};

FK_TYPE_NAME(DataController, "DataController")
