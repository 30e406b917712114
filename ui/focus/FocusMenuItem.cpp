/*
 * Keeps enabled items in the manager's MenuItems in enabling order, so disabling the newest hands
 * the menu key back to the one before.
 */
#include "ui/focus/FocusMenuItem.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/SendPointerClick.h"

namespace ZOdirid::Focus {

void FocusMenuItem::OnMenu() { SendPointerClick(Owner()); }

void FocusMenuItem::OnEnabled() { FocusManager::Ins().MenuItems.emplace_back(this); }

void FocusMenuItem::OnDisabled() { std::erase(FocusManager::Ins().MenuItems, engine::Handle<FocusMenuItem>(this)); }

}  // namespace ZOdirid::Focus
