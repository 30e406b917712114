#include "app/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "framework/BootScene.h"

namespace fourkitchens {

namespace {

// A placeholder until the lobby exists: its root and a title.
void BuildLobby(engine::Scene&) {
    engine::SceneObject* lobby = engine::SceneObject::Create("Lobby");
    engine::SceneObject::Create("Title", lobby);
}

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::Register(kBootScene, &framework::BuildBootScene);
    engine::SceneManager::Register(kLobbyScene, &BuildLobby);
}

}  // namespace fourkitchens
