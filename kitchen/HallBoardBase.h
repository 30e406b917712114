#pragma once

#include <map>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"

// The kitchen board shared by restaurants 2, 3 and 4, reached through Ins once one is shown. For now
// it keeps only the trays of each group that are ready for a cooked food.
class HallBoardBase : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
    static engine::Handle<HallBoardBase> Ins();

    void OnUIShow(const VUI::UIArgs& args) override;

    // A tray of the group became ready for a cooked food, or stopped being ready.
    void InsertTrayIndex(int groupId, int id);
    void RemoveTrayIndex(int groupId, int id);
    // Whether a tray of the group is ready for a cooked food. A group the board does not have (it has
    // 1 and 2) throws std::out_of_range.
    bool IsHasEmptyTrayPos(int FsmGroupId) const;

private:
    const std::vector<int>& TrayList(int groupId) const;
    std::vector<int>& TrayList(int groupId);

    std::map<int, std::vector<int>> TrayGroupIdToSeqDict{{1, {}}, {2, {}}};
};

FK_TYPE_NAME(HallBoardBase, "HallBoardBase")
