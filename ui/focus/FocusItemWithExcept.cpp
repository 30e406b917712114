/*
 * Narrows the scored search by erasing the direction's except list from a copy of the candidates;
 * an explicit neighbour is returned before that step, so it wins even when it is listed.
 */
#include "ui/focus/FocusItemWithExcept.h"

#include <algorithm>

namespace ZOdirid::Focus {

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
    if (!list) return this;
    if (IsBlocked(dir)) return this;
    if (FocusItem* neighbour = ActiveNeighbour(dir)) return neighbour;
    FocusItemList rest = *list;
    if (const auto* except = ForDirection(dir, LeftExcept, RightExcept, UpExcept, DownExcept)) {
        std::erase_if(rest, [&](FocusItem* item) {
            return std::ranges::find(*except, engine::Handle<FocusItem>(item)) != except->end();
        });
    }
    return SearchOrStay(dir, rest);
}

}  // namespace ZOdirid::Focus
