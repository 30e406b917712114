/*
 * Resolves a direction key in falling order: blocked, single explicit neighbour, the direction's
 * list, then the scored search.
 */
#include "ui/focus/FocusItemMulti.h"

namespace ZOdirid::Focus {

FocusItem* FocusItemMulti::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
    if (!list) return this;
    if (IsBlocked(dir)) return this;
    if (FocusItem* neighbour = ActiveNeighbour(dir)) {
        ReleaseFirst();
        return neighbour;
    }
    if (const auto* neighbours = ForDirection(dir, Lefts, Rights, Ups, Downs); neighbours && !neighbours->empty()) {
        // The first-focus mark goes even when no listed entry is active and the search below
        // decides.
        ReleaseFirst();
        for (const engine::Handle<FocusItem>& candidate : *neighbours)
            if (candidate && candidate->IsActive()) return candidate.Get();
    }
    return SearchOrStay(dir, *list);
}

}  // namespace ZOdirid::Focus
