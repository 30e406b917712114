/*
 * Keeps FocusManager's ShieldCancelItems list in step with the enabled items: enabling appends a
 * handle, disabling erases every equal one.
 */
#include "ui/focus/FocusShieldCancelItem.h"

#include <vector>

#include "ui/focus/FocusManager.h"

namespace ZOdirid::Focus {

void FocusShieldCancelItem::OnEnabled() { FocusManager::Ins().ShieldCancelItems.emplace_back(this); }

void FocusShieldCancelItem::OnDisabled() {
    std::erase(FocusManager::Ins().ShieldCancelItems, engine::Handle<FocusShieldCancelItem>(this));
}

}  // namespace ZOdirid::Focus
