/*
 * Checks the navigation switch at enable, so later switching leaves the object unchanged.
 */
#include "ui/focus/DisableOnFocusable.h"

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"

namespace ZOdirid::Focus {

void DisableOnFocusable::OnEnabled() { Owner().SetActive(!FocusManager::Ins().Enable()); }

}  // namespace ZOdirid::Focus
