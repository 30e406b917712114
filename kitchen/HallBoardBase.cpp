#include "kitchen/HallBoardBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/StaticReset.h"
#include "framework/DecimalText.h"

namespace {

engine::Handle<HallBoardBase> instance;
const engine::StaticReset resetInstance{[] { instance.Reset(); }};

}  // namespace

engine::Handle<HallBoardBase> HallBoardBase::Ins() { return instance; }

void HallBoardBase::InsertTrayIndex(int groupId, int id) { TrayList(groupId).push_back(id); }

void HallBoardBase::RemoveTrayIndex(int groupId, int id) {
    std::vector<int>& trays = TrayList(groupId);
    auto found = std::find(trays.begin(), trays.end(), id);
    if (found != trays.end()) trays.erase(found);
}

bool HallBoardBase::IsHasEmptyTrayPos(int FsmGroupId) const { return !TrayList(FsmGroupId).empty(); }

void HallBoardBase::OnUIShow(const VUI::UIArgs& args) {
    instance = this;
    VUI::UIBehaviour::OnUIShow(args);
}

const std::vector<int>& HallBoardBase::TrayList(int groupId) const {
    auto group = TrayGroupIdToSeqDict.find(groupId);
    if (group == TrayGroupIdToSeqDict.end())
        throw std::out_of_range("The board has no tray group " + DecimalText(groupId));
    return group->second;
}

std::vector<int>& HallBoardBase::TrayList(int groupId) {
    return const_cast<std::vector<int>&>(std::as_const(*this).TrayList(groupId));
}
