#include "ui/focus/FocusItemWithExcept.h"

#include <algorithm>

namespace ZOdirid::Focus {

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
    if (!list) return this;
    if (IsBlocked(dir)) return this;
    if (FocusItem* neighbour = ActiveNeighbour(dir)) return neighbour;
    FocusItemList rest = *list;
    if (const auto* except = ExceptOf(dir)) {
        std::erase_if(rest, [&](FocusItem* item) {
            return std::ranges::find(*except, engine::Handle<FocusItem>(item)) != except->end();
        });
    }
    return SearchOrStay(dir, rest);
}

const std::vector<engine::Handle<FocusItem>>* FocusItemWithExcept::ExceptOf(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left: return &LeftExcept;
        case FocusDirType::Right: return &RightExcept;
        case FocusDirType::Up: return &UpExcept;
        case FocusDirType::Down: return &DownExcept;
    }
    return nullptr;
}

}  // namespace ZOdirid::Focus
