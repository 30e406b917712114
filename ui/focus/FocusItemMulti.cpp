#include "ui/focus/FocusItemMulti.h"

namespace ZOdirid::Focus {

FocusItem* FocusItemMulti::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
    if (!list) return this;
    if (IsBlocked(dir)) return this;
    if (FocusItem* neighbour = ActiveNeighbour(dir)) {
        ReleaseFirst();
        return neighbour;
    }
    if (const auto* neighbours = NeighboursOf(dir); neighbours && !neighbours->empty()) {
        ReleaseFirst();
        for (const engine::Handle<FocusItem>& candidate : *neighbours)
            if (candidate && candidate->IsActive()) return candidate.Get();
    }
    return SearchOrStay(dir, *list);
}

const std::vector<engine::Handle<FocusItem>>* FocusItemMulti::NeighboursOf(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left: return &Lefts;
        case FocusDirType::Right: return &Rights;
        case FocusDirType::Up: return &Ups;
        case FocusDirType::Down: return &Downs;
    }
    return nullptr;
}

}  // namespace ZOdirid::Focus
