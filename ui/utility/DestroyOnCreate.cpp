/*
 * Requests the destruction of its own object from the creation hook.
 */
#include "ui/utility/DestroyOnCreate.h"

#include "engine/core/SceneObject.h"

namespace OrloUtility {

void DestroyOnCreate::OnCreate() { Owner().Destroy(); }

}  // namespace OrloUtility
