/*
 * Marks the owning object on creation so that scene loads spare it.
 */
#include "ui/DontDestroyThis.h"

#include "engine/core/SceneObject.h"

namespace Game {

void DontDestroyThis::OnCreate() { Owner().KeepAcrossLoads(); }

}  // namespace Game
