/*
 * Applies the navigation switch at enable; switching it later changes nothing here.
 */
#include "ui/focus/EnableOnFocusable.h"

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"

namespace ZOdirid::Focus {

void EnableOnFocusable::OnEnabled() { Owner().SetActive(FocusManager::Ins().Enable()); }

}  // namespace ZOdirid::Focus
