/*
 * Requests the lobby by scene name, so the scenes must be registered before this starts.
 */
#include "app/BootLoader.h"

#include "app/GameScenes.h"
#include "engine/core/SceneManager.h"

namespace fourkitchens {

void BootLoader::OnStart() { engine::SceneManager::LoadScene(kLobbyScene); }

}  // namespace fourkitchens
