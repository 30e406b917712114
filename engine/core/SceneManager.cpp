/*
 * A static front for the scenes of the running engine: each call fetches Engine::Current() and
 * forwards to its Scenes object. No state is kept here, so an engine has to be current before the
 * first call, registration included.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    Engine::Current().scenes_->Register(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().scenes_->IsRegistered(name); }
void SceneManager::LoadScene(std::string_view name, LoadMode mode) { Engine::Current().scenes_->RequestLoad(name, mode); }
Scene& SceneManager::ActiveScene() { return Engine::Current().scenes_->Active(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return Engine::Current().scenes_->Loaded(); }
void SceneManager::LoadedScenes(std::vector<Scene*>& into) { Engine::Current().scenes_->Loaded(into); }
Scene* SceneManager::FindLoadedScene(std::string_view name) { return Engine::Current().scenes_->FindLoaded(name); }
Scene& SceneManager::KeptScene() { return Engine::Current().scenes_->Kept(); }
// Returns the delegate itself, so handlers added through it belong to this engine's Scenes.
MulticastDelegate<void(Scene&, LoadMode)>& SceneManager::SceneLoaded() { return Engine::Current().scenes_->sceneLoaded; }

}  // namespace engine
