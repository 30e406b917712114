#pragma once

#include <vector>

#include "ui/focus/FocusItem.h"

namespace ZOdirid::Focus {

// A focus element whose search in each direction passes over the elements of that direction's
// except list. Leaving it through an explicit neighbour keeps its first-focus mark.
class FocusItemWithExcept : public FocusItem {
public:
    std::vector<engine::Handle<FocusItem>> LeftExcept;
    std::vector<engine::Handle<FocusItem>> RightExcept;
    std::vector<engine::Handle<FocusItem>> UpExcept;
    std::vector<engine::Handle<FocusItem>> DownExcept;

    FocusItem* Get(FocusDirType dir, const std::optional<FocusItemList>& list) override;
};

}  // namespace ZOdirid::Focus
