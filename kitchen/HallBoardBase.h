#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"

// The kitchen board shared by restaurants 2, 3 and 4, reached through Ins while one is shown. For
// now it keeps only the trays of each group that are ready for a cooked food.
class HallBoardBase : public engine::Behaviour {
public:
    static engine::Handle<HallBoardBase> Ins();

    // A tray of the group became ready for a cooked food, or stopped being ready.
    void InsertTrayIndex(int groupId, int id);
    void RemoveTrayIndex(int groupId, int id);
    // Whether a tray of the group is ready for a cooked food. A group the board does not have (it has
    // 1 and 2) throws std::out_of_range.
    bool IsHasEmptyTrayPos(int FsmGroupId) const;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    const std::vector<int>& TrayList(int groupId) const;
    std::vector<int>& TrayList(int groupId);

    std::map<int, std::vector<int>> TrayGroupIdToSeqDict{{1, {}}, {2, {}}};
};

FK_TYPE_NAME(HallBoardBase, "HallBoardBase")
