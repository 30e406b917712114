#pragma once

#include <vector>

#include "ui/focus/FocusItem.h"

namespace ZOdirid::Focus {

// A focus element with several explicit neighbours per direction: the first one that exists and
// is active wins before any search.
class FocusItemMulti : public FocusItem {
public:
    std::vector<engine::Handle<FocusItem>> Lefts;
    std::vector<engine::Handle<FocusItem>> Rights;
    std::vector<engine::Handle<FocusItem>> Ups;
    std::vector<engine::Handle<FocusItem>> Downs;

    FocusItem* Get(FocusDirType dir, const std::optional<FocusItemList>& list) override;
};

}  // namespace ZOdirid::Focus
