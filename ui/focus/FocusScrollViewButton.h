#pragma once

#include "engine/core/Handle.h"
#include "ui/focus/FocusItem.h"

namespace ZOdirid::Focus {

class FocusScrollViewItem;

// The focus element inside a scroll view's content: focusing it scrolls its view item into view,
// and its search prefers buttons of the same row or column (whose view items share a parent).
class FocusScrollViewButton : public FocusItem {
public:
    engine::Handle<FocusScrollViewItem> mItem;  // when empty, the nearest on its object or above

    void OnFocused() override;
    void OnLostFocuse() override;

protected:
    void OnStart() override;
    float DotThreshold() const override { return 0.45f; }
    float NeighbourBonus(float dot, float near, const FocusItem& candidate) const override;
};

}  // namespace ZOdirid::Focus
