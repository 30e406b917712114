/*
 * Turns five JSON table assets into keyed dictionaries and answers the game's configuration
 * lookups from them. ReadTable parses the assets, walks the rows and records any ConfigTableError
 * as the read fault; OnStart then loads the data modules only if that read succeeded, so ReadTable
 * has to come first. Some lookups replace an unknown key with a fallback row, while others go
 * straight to At and have no fallback. Many return references into the dictionaries, which the
 * next ReadTable clears, so callers should not keep them across a reread.
 */
#include "progress/DataController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/layout/AssetReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/ModController.h"

namespace {

namespace json = ZOdirid::Data::Json;

// Set by ReadTable rather than at construction, and set even when the read then fails, so having
// an instance does not prove that the tables are loaded.
engine::Handle<DataController> instance;

void ResetStatics() { instance.Reset(); }
const engine::StaticReset resetStatics{&ResetStatics};

// Restaurants are numbered 1 to 4, and table names are built from these numbers, so raising the
// count requires a further numbered table for each prefix in the assets.
constexpr int kHallCount = 4;
constexpr int kFallbackHall = 1;
constexpr int kFallbackLevel = 10101;
constexpr int kFallbackDiamonds = 4;
// Key, level time and customer count, then the plan texts and the load type from the end.
constexpr int kOrderRowMinCells = 7;
constexpr int kSellPriceFallbackRow = 1;

// A parsed table asset, named by its field in error texts.
struct ParsedAsset {
    std::string field;
    json::JObjectPtr root;
};

// Turns each failure, whether a missing asset, a parse error or a root that is not an object, into
// a ConfigTableError, the one type that ReadTable catches.
ParsedAsset Parse(std::string field, const std::shared_ptr<const engine::res::TextAsset>& asset) {
    if (!asset) throw ConfigTableError("The table asset " + field + " is missing");
    // The origin is added for messages about the parse only; the result keeps the bare field name,
    // from which TableRows builds its paths.
    const std::string named = asset->Origin().empty() ? field : field + " (" + asset->Origin() + ")";
    json::JObjectPtr root;
    try {
        root = json::JObject::Parse(asset->Text());
    } catch (const std::exception& error) {
        throw ConfigTableError(named + ": " + error.what());
    }
    if (!root) throw ConfigTableError(named + ": the text is not a JSON object");
    return {std::move(field), std::move(root)};
}

// The rows ("Values") of one table of an asset. An error while reading a row is rethrown as a
// ConfigTableError naming the asset, the table and the row; one that already is passes unchanged.
class TableRows {
public:
    // For the asset levelOrderConfig and the table combo_reward the path is
    // levelOrderConfig/combo_reward, which later row errors cite.
    TableRows(const ParsedAsset& asset, std::string_view table) : path_(asset.field + "/" + std::string(table)) {
        json::JTokenPtr content = (*asset.root)[table];
        if (content->IsNone()) throw ConfigTableError(path_ + ": the table is missing");
        try {
            rows_ = (*content)["Values"]->AsArray();
        } catch (const std::exception& error) {
            throw ConfigTableError(path_ + ": " + error.what());
        }
    }

    const std::string& Path() const { return path_; }
    int Count() const { return rows_->Count(); }

    template <class Read>
    auto ReadRow(int index, Read read) const {
        try {
            return read(*rows_->TokenAt(static_cast<std::size_t>(index))->AsArray());
        } catch (const ConfigTableError&) {
            // An inner read, such as a content row read from within its main row, has already
            // named its own table and row; wrapping it again would bury that place under the outer
            // one.
            throw;
        } catch (const std::exception& error) {
            throw ConfigTableError(path_ + " Values[" + DecimalText(index) + "]: " + error.what());
        }
    }
    // read(row, index) for each row, in order.
    template <class Read>
    void ForEach(Read read) const {
        for (int i = 0; i < Count(); ++i) ReadRow(i, [&](const json::JArray& row) { read(row, i); });
    }

private:
    std::string path_;
    json::JArrayPtr rows_;
};

// Throws a plain runtime_error without naming a place, because ReadRow adds the table path and row
// index. Cells beyond the required count are allowed.
void RequireCells(const json::JArray& row, int count) {
    if (row.Count() < count)
        throw std::runtime_error("the row has " + DecimalText(row.Count()) + " of the " + DecimalText(count) +
                                 " cells the table reads");
}

int IntCell(const json::JArray& row, int index) { return row.TokenAt(static_cast<std::size_t>(index))->AsInt(); }

std::string TextCell(const json::JArray& row, int index) {
    return row.TokenAt(static_cast<std::size_t>(index))->AsString();
}

// The check turns an empty row into a clear error before cell 0 is read.
int Key(const json::JArray& row) {
    RequireCells(row, 1);
    return IntCell(row, 0);
}

// Cells [from, to) as integers.
std::vector<int> IntCells(const json::JArray& row, int from, int to) {
    std::vector<int> cells;
    // The difference is cast to an unsigned size, so `to` must not be below `from`; equal bounds
    // give an empty list.
    cells.reserve(static_cast<std::size_t>(to - from));
    for (int i = from; i < to; ++i) cells.push_back(IntCell(row, i));
    return cells;
}

// Every cell after the key.
std::vector<int> IntCellsAfterKey(const json::JArray& row) { return IntCells(row, 1, row.Count()); }

std::vector<std::string> TextCellsAfterKey(const json::JArray& row) {
    std::vector<std::string> cells;
    // ReadHallTables calls Key first, so the row has at least one cell here and the size cannot go
    // below zero. A row holding only its key gives an empty list.
    cells.reserve(static_cast<std::size_t>(row.Count() - 1));
    for (int i = 1; i < row.Count(); ++i) cells.push_back(TextCell(row, i));
    return cells;
}

// Rows of a content table belong to the rows of its main table by position.
void RequirePairedRows(const TableRows& main, const TableRows& content) {
    // Surplus content rows are accepted and never read; a shortage would leave the last main rows
    // without texts.
    if (content.Count() < main.Count())
        throw ConfigTableError(content.Path() + " has fewer rows (" + DecimalText(content.Count()) + ") than " +
                               main.Path() + " (" + DecimalText(main.Count()) + ")");
}

void ReadComboRewards(const TableRows& rows, TableDict<std::vector<int>>& dict) {
    rows.ForEach([&](const json::JArray& row, int) {
        RequireCells(row, 4);
        // Cell 0 is the restaurant that GetComboRewardArr looks up, and cells 1 to 3 are its
        // rewards.
        dict.Add(IntCell(row, 0), IntCells(row, 1, 4));
    });
}

void ReadLevelOutSides(const TableRows& rows, TableDict<LevelOutSide>& dict) {
    rows.ForEach([&](const json::JArray& row, int) {
        RequireCells(row, 9);
        LevelOutSide level;
        level.levelMainIndex = IntCell(row, 1);
        level.levelSecondIndex = IntCell(row, 2);
        level.secondGoalType = IntCell(row, 3);
        // The position within these three cells carries meaning: GetCutLvMainGoalNum returns it as
        // the goal's index, so the order must stay.
        level.firstGoal = {IntCell(row, 4), IntCell(row, 5), IntCell(row, 6)};
        level.diamondReward = IntCell(row, 7);
        level.openPatience = IntCell(row, 8);
        dict.Add(IntCell(row, 0), level);
    });
}

// One restaurant's order table: each row as a random plan, a fixed plan and a load type. The dish
// counts sit between the three cells at the front and the four at the end.
void ReadOrderTable(const TableRows& rows, TableDict<RandomLevel>& random, TableDict<ConstantLevel>& constant,
                    TableDict<int>& loadTypes) {
    rows.ForEach([&](const json::JArray& row, int) {
        RequireCells(row, kOrderRowMinCells);
        // The end cells are addressed from n because the number of dish counts varies. With 10
        // cells, cells 3 to 5 are dish counts, 6 to 8 plan texts and 9 the load type; with the
        // minimum of 7 the dish list is empty.
        const int n = row.Count();
        const int id = IntCell(row, 0);
        RandomLevel plan{id, IntCell(row, 1), IntCell(row, 2), IntCells(row, 3, n - 4)};
        // The text cells follow the constructor's parameter order, orders, roles, then time
        // interval, which differs from the order in which ConstantLevel declares its fields.
        ConstantLevel fixed(id, TextCell(row, n - 4), TextCell(row, n - 3), TextCell(row, n - 2));
        const int loadType = IntCell(row, n - 1);
        // The three maps are filled only after the whole row has been read, so an unreadable cell
        // leaves no part of its level in any of them.
        random.Add(id, std::move(plan));
        constant.Add(id, std::move(fixed));
        loadTypes.Add(id, loadType);
    });
}

void ReadDailyRewards(const TableRows& rows, TableDict<int>& dict) {
    rows.ForEach([&](const json::JArray& row, int) {
        RequireCells(row, 2);
        // The key is the day that GetDailyReward asks for.
        dict.Add(IntCell(row, 0), IntCell(row, 1));
    });
}

void ReadAchievements(const ParsedAsset& asset, TableDict<UI::AchievementData>& dict) {
    const TableRows rows(asset, "Achievement");
    const TableRows contents(asset, "AchievementContent");
    RequirePairedRows(rows, contents);
    rows.ForEach([&](const json::JArray& row, int index) {
        RequireCells(row, 7);
        UI::AchievementData data;
        data.Type = static_cast<AchievementType>(IntCell(row, 0));
        // Targets and rewards alternate in the row: cells 1, 3, 5 are the targets and cells 2, 4,
        // 6 the diamonds of the same tiers.
        data.Target = {IntCell(row, 1), IntCell(row, 3), IntCell(row, 5)};
        data.reward = {IntCell(row, 2), IntCell(row, 4), IntCell(row, 6)};
        // The texts are matched by row position alone; the content row's own cell 0 is not
        // compared with the key, so both tables must be kept in the same order.
        data.Content = contents.ReadRow(index, [](const json::JArray& text) {
            RequireCells(text, 3);
            return std::array<std::string, 2>{TextCell(text, 1), TextCell(text, 2)};
        });
        dict.Add(IntCell(row, 0), std::move(data));
    });
}

void ReadDailyTasks(const ParsedAsset& asset, TableDict<UI::DailyTaskData>& dict) {
    const TableRows rows(asset, "DailyTask");
    const TableRows contents(asset, "DailyTaskContent");
    RequirePairedRows(rows, contents);
    rows.ForEach([&](const json::JArray& row, int index) {
        RequireCells(row, 5);
        UI::DailyTaskData data;
        data.Type = static_cast<DailyTaskType>(IntCell(row, 0));
        data.Target = {IntCell(row, 1), IntCell(row, 2), IntCell(row, 3)};
        // One reward serves all three targets, unlike an achievement, which has one for each tier.
        data.reward = IntCell(row, 4);
        // Paired by position as for achievements, here with two description cells followed by two
        // name cells.
        contents.ReadRow(index, [&](const json::JArray& text) {
            RequireCells(text, 5);
            data.Content = {TextCell(text, 1), TextCell(text, 2)};
            data.Name = {TextCell(text, 3), TextCell(text, 4)};
        });
        dict.Add(IntCell(row, 0), std::move(data));
    });
}

// The tables prefix1 … prefix4, each row stored under its key as cells(row); gathered by restaurant
// once all four are read.
template <class Row, class Cells>
void ReadHallTables(const ParsedAsset& asset, std::string_view prefix, const char* keyWord, Cells cells,
                    DataController::HallTables<Row>& dict) {
    std::vector<TableDict<Row>> tables;
    for (int hall = 1; hall <= kHallCount; ++hall) {
        const TableRows rows(asset, std::string(prefix) + DecimalText(hall));
        // This reference is used only until the next pass, since another emplace_back may move the
        // vector's elements.
        TableDict<Row>& table = tables.emplace_back(rows.Path(), keyWord);
        rows.ForEach([&](const json::JArray& row, int) {
            // Key has to run before cells(row), because the cell readers count on the key cell
            // being there.
            const int key = Key(row);
            table.Add(key, cells(row));
        });
    }
    // Restaurant 1 sits at vector position 0, hence the minus one. Nothing reaches dict if any of
    // the four tables fails.
    for (int hall = 1; hall <= kHallCount; ++hall) dict.Add(hall, std::move(tables[hall - 1]));
}

// Entry `index` of a stored row (the row without its key, so entry i is item slot i).
template <class T>
const T& SlotEntry(const TableDict<std::vector<T>>& table, int key, int index) {
    // A row of five entries accepts indexes 0 to 4. Testing for a negative index first matters, as
    // the cast would turn it into a huge unsigned number.
    const std::vector<T>& row = table.At(key);
    if (index < 0 || static_cast<std::size_t>(index) >= row.size())
        throw ConfigTableError("No item " + DecimalText(index) + " in row " + DecimalText(key) + " of " + table.Where());
    return row[static_cast<std::size_t>(index)];
}

}  // namespace

engine::Handle<DataController> DataController::Ins() { return instance; }

void DataController::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("levelOrderConfig", &DataController::levelOrderConfig);
    v.Field("levelUnlockConfig", &DataController::levelUnlockConfig);
    v.Field("ItemLvPriceValueImgConfig", &DataController::ItemLvPriceValueImgConfig);
    v.Field("DailySignRewardConfig", &DataController::DailySignRewardConfig);
    v.Field("AchievementConfig", &DataController::AchievementConfig);
}

// Resets the flag and the fault text first, so a repeated call reports only its own result.
// Exceptions of other types pass through to the caller.
void DataController::ReadTable() {
    instance = this;
    tablesRead_ = false;
    readFault_.clear();
    try {
        ReadAll();
        // Reached only when ReadAll returns normally; a failure halfway leaves the flag false
        // although some dictionaries are already filled.
        tablesRead_ = true;
    } catch (const ConfigTableError& error) {
        readFault_ = error.what();
        engine::Log::Error("The configuration tables could not be read: " + readFault_);
    }
}

// All five assets are parsed before the first Clear, so a missing or malformed asset leaves
// earlier contents untouched. A bad table or row found later stops the read there, with the
// dictionaries before it already replaced. Each dictionary is cleared before it is filled, which
// lets the method run again.
void DataController::ReadAll() {
    const ParsedAsset unlock = Parse("levelUnlockConfig", levelUnlockConfig);
    const ParsedAsset order = Parse("levelOrderConfig", levelOrderConfig);
    const ParsedAsset item = Parse("ItemLvPriceValueImgConfig", ItemLvPriceValueImgConfig);
    const ParsedAsset sign = Parse("DailySignRewardConfig", DailySignRewardConfig);
    const ParsedAsset achievement = Parse("AchievementConfig", AchievementConfig);

    comboRewardDict_.Clear();
    ReadComboRewards(TableRows(order, "combo_reward"), comboRewardDict_);
    LevelOutSidesMap_.Clear();
    ReadLevelOutSides(TableRows(order, "levelOutSide"), LevelOutSidesMap_);
    // Cleared once ahead of the loop, because all four order tables add to the same three maps.
    randomLevelMap_.Clear();
    constantLevelMap_.Clear();
    levelLoadTypeMap_.Clear();
    for (int hall = 1; hall <= kHallCount; ++hall)
        ReadOrderTable(TableRows(order, "restaurant_" + DecimalText(hall)), randomLevelMap_, constantLevelMap_,
                       levelLoadTypeMap_);
    DailyRewardDict_.Clear();
    ReadDailyRewards(TableRows(sign, "Daily"), DailyRewardDict_);
    AchievementDict_.Clear();
    ReadAchievements(achievement, AchievementDict_);
    DailyTaskDict_.Clear();
    ReadDailyTasks(achievement, DailyTaskDict_);

    ItemUpgradePriceDict_.Clear();
    ReadHallTables<std::vector<int>>(item, "PriceShow_", "row", IntCellsAfterKey, ItemUpgradePriceDict_);
    ItemUnlockSeqDict_.Clear();
    // These rows are keyed by level id, so GetHallItemUnlockSeqArr can search them by range.
    ReadHallTables<std::vector<int>>(unlock, "restaurant_", "level id", IntCellsAfterKey, ItemUnlockSeqDict_);
    ItemImgShowDict_.Clear();
    ReadHallTables<std::vector<std::string>>(item, "PictureShow_", "item level", TextCellsAfterKey, ItemImgShowDict_);
    ItemLvSellPriceDict_.Clear();
    ReadHallTables<std::vector<int>>(item, "NumberContent_", "row", IntCellsAfterKey, ItemLvSellPriceDict_);
}

void DataController::OnStart() {
    // A module loaded over missing tables would save its defaults over the player's progress.
    if (!TablesRead()) {
        engine::Log::Error("The data modules are not loaded, so none of them is saved: the configuration tables "
                           "could not be read");
        return;
    }
    UI::ModController::Ins()->LoadAllMod();
}

// An unknown restaurant gets the rewards of restaurant 1.
const std::vector<int>& DataController::GetComboRewardArr(int hallIndex) const {
    const std::vector<int>* rewards = comboRewardDict_.Find(hallIndex);
    return rewards ? *rewards : comboRewardDict_.At(kFallbackHall);
}

// An unknown level gets the row of level 10101, whereas GetCutMainAndSecondIndex and
// GetCutLvMainGoalNum have no such fallback.
const LevelOutSide& DataController::GetCutLevelOutSide(int levelIndex) const {
    const LevelOutSide* level = LevelOutSidesMap_.Find(levelIndex);
    return level ? *level : LevelOutSidesMap_.At(kFallbackLevel);
}

std::array<int, 2> DataController::GetCutMainAndSecondIndex(int levelIndex) const {
    const LevelOutSide& level = LevelOutSidesMap_.At(levelIndex);
    return {level.levelMainIndex, level.levelSecondIndex};
}

std::array<int, 2> DataController::GetCutLvMainGoalNum(int levelIndex) const {
    const LevelOutSide& level = LevelOutSidesMap_.At(levelIndex);
    std::array<int, 2> goal{0, 0};
    // The last nonzero entry wins: {0, 20, 0} and {5, 20, 0} both give {1, 20}. If all are zero
    // the result is {0, 0}, which has the same index as a goal in the first position.
    for (int i = 0; i < static_cast<int>(level.firstGoal.size()); ++i)
        if (level.firstGoal[static_cast<std::size_t>(i)] != 0) goal = {i, level.firstGoal[static_cast<std::size_t>(i)]};
    return goal;
}

int DataController::GetLvDiamindNum(int levelIndex) const {
    const LevelOutSide* level = LevelOutSidesMap_.Find(levelIndex);
    return level ? level->diamondReward : kFallbackDiamonds;
}

const std::vector<int>& DataController::GetHallItemUnlockSeqArr(int cutHallIndex, int cutLevelIndex) const {
    const TableDict<std::vector<int>>& rows = ItemUnlockSeqDict_.At(cutHallIndex);
    if (const std::vector<int>* flags = rows.Find(cutLevelIndex)) return *flags;
    // An id missing from the table but between its first and last keys takes the row of the
    // nearest key. An id outside that range, even above the last key, gets the first row.
    if (rows.First().first <= cutLevelIndex && cutLevelIndex <= rows.Last().first)
        return rows.At(rows.NearestKey(cutLevelIndex));
    return rows.First().second;
}

const std::vector<int>& DataController::GetHallUnlockSeq(int hallIndex) const {
    // The restaurant's number forms the level id: 1 gives 10101 and 2 gives 20201. That row must
    // exist, as no nearest key is tried here.
    return ItemUnlockSeqDict_.At(hallIndex).At(hallIndex * 10100 + 1);
}

int DataController::GetCutHallItemLvArrLength(int hallIndex) const {
    // Only the first row is measured, so the result holds for the restaurant as long as its rows
    // have equal length.
    return static_cast<int>(ItemUnlockSeqDict_.At(hallIndex).First().second.size());
}

int DataController::GetNextLvPrice(int hallIndex, int level, int itemId) const {
    // Picks the row of the level being bought: levels 0 and 1 both read row 2, and level 2 or
    // higher reads row 3. At level 3 the price is therefore still that of row 3, not zero.
    const int row = level >= 3 ? 3 : level <= 0 ? 2 : level + 1;
    return SlotEntry(ItemUpgradePriceDict_.At(hallIndex), row, itemId);
}

const std::string& DataController::CutLevelSpriteName(int hallIndex, int level, int spriteId) const {
    // An item at level 0 uses the picture of level 1.
    return SlotEntry(ItemImgShowDict_.At(hallIndex), std::max(level, 1), spriteId);
}

const std::vector<int>& DataController::GetCutItemLvSellPrice(int hallIndex, int cutLevel) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::vector<int> kNoValues;
    const TableDict<std::vector<int>>* values = ItemLvSellPriceDict_.Find(hallIndex);
    if (!values) {
        engine::Log::Error("未取到當前餐厅: " + DecimalText(hallIndex) + " 当前物品的售价");
        return kNoValues;
    }
    // The two failures differ: an unknown restaurant yields an empty list, which callers must not
    // index, while an unknown level yields row 1 of that restaurant.
    if (const std::vector<int>* row = values->Find(cutLevel)) return *row;
    engine::Log::Error("物品当前等级有误:" + DecimalText(cutLevel));
    return values->At(kSellPriceFallbackRow);
}

int DataController::GetDailyReward(int day) const { return DailyRewardDict_.At(day); }

const UI::AchievementData& DataController::GetAchievementData(AchievementType type) const {
    // Rows were stored under the same number that was cast to the type, so casting back finds
    // them.
    return AchievementDict_.At(static_cast<int>(type));
}

// The key is a DailyTaskType number, taken from the first cell of the task's row.
const UI::DailyTaskData& DataController::GetDailyTaskData(int key) const { return DailyTaskDict_.At(key); }
