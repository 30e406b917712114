// The lookups of the design data that depend on where the player stands. They live apart from the
// tables' reading so that the player's state can build on the tables without the two depending on
// each other.
#include "progress/DataController.h"

#include "engine/core/Log.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"

const LevelOutSide& DataController::GetCutLevelOutSideInfo() const {
    const LevelOutSide* level = LevelOutSidesMap_.Find(GlobalData::CurrentLevel);
    return level ? *level : LevelOutSidesMap_.First().second;
}

const std::vector<int>& DataController::GetCutUnlockObjSeqArr(int cutHallIndex, int cutLevelIndex) const {
    const int frontier = GlobalData::Ins()->MaxUnlockLevelIndex();
    const TableDict<std::vector<int>>& rows = ItemUnlockSeqDict_.At(cutHallIndex);
    // A level below every key takes the first row, the least a restaurant is ever played with.
    if (cutLevelIndex > frontier) return rows.AtOrBelow(cutLevelIndex);
    // Every level up to the frontier is played with the items of the frontier's row.
    const int key = rows.NearestKey(frontier);
    engine::Log::Info("CloseKey:" + DecimalText(key));
    return rows.At(key);
}
