/*
 * Appends itself to the manager's HomeItems while enabled and answers OnHome with a click, without
 * asking ClickEnable.
 */
#include "ui/focus/FocusHomeItem.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/SendPointerClick.h"

namespace ZOdirid::Focus {

void FocusHomeItem::OnHome() { SendPointerClick(Owner()); }

void FocusHomeItem::OnEnabled() { FocusManager::Ins().HomeItems.emplace_back(this); }

void FocusHomeItem::OnDisabled() { std::erase(FocusManager::Ins().HomeItems, engine::Handle<FocusHomeItem>(this)); }

}  // namespace ZOdirid::Focus
