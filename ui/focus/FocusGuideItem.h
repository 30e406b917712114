#pragma once

#include "ui/focus/FocusItem.h"

namespace ZOdirid::Focus {

// A focus element of a guide step: its OnGetFocus is raised even while the navigation does not
// click.
class FocusGuideItem : public FocusItem {
public:
    void OnFocused() override;
};

}  // namespace ZOdirid::Focus
