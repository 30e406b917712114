#include "app/GameScenes.h"

#include "app/BootLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace fourkitchens {

namespace {

void BuildBoot(engine::Scene&) {
    engine::SceneObject* boot = engine::SceneObject::Create("GameControl");
    boot->KeepAcrossLoads();
    boot->AddComponent<BootLoader>();
}

// A placeholder until the lobby exists: its root and a title.
void BuildLobby(engine::Scene&) {
    engine::SceneObject* lobby = engine::SceneObject::Create("Lobby");
    engine::SceneObject::Create("Title", lobby);
}

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::Register(kBootScene, &BuildBoot);
    engine::SceneManager::Register(kLobbyScene, &BuildLobby);
}

}  // namespace fourkitchens
