/*
 * Raises OnGetFocus without asking ClickEnable, then clears the selection.
 */
#include "ui/focus/FocusGuideItem.h"

namespace ZOdirid::Focus {

void FocusGuideItem::OnFocused() {
    if (OnGetFocus) OnGetFocus();
    ClearSelection();
}

}  // namespace ZOdirid::Focus
