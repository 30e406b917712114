/*
 * Joins the manager's CancelItems while enabled and answers the back key's release with a click on
 * its object.
 */
#include "ui/focus/FocusCancelItem.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/SendPointerClick.h"

namespace ZOdirid::Focus {

void FocusCancelItem::OnBackUp() {
    if (FocusManager::Ins().ClickEnable()) SendPointerClick(Owner());
}

void FocusCancelItem::FindRoot() {
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

void FocusCancelItem::OnEnabled() {
    StartRoutine(Register());
    // Joins the list at once, while Root may stay empty until Register has waited its two frames.
    FocusManager::Ins().CancelItems.emplace_back(this);
}

void FocusCancelItem::OnDisabled() { std::erase(FocusManager::Ins().CancelItems, engine::Handle<FocusCancelItem>(this)); }

engine::Routine FocusCancelItem::Register() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    FindRoot();
}

}  // namespace ZOdirid::Focus
