#include "framework/BootScene.h"

#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/SceneObject.h"
#include "framework/GameControl.h"
#include "framework/MessengerHelper.h"
#include "framework/ModController.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/DontDestroyThis.h"

namespace framework {
namespace {

// A root object kept across loads, carrying T.
template <class T>
T* AddKept(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<Game::DontDestroyThis>();
    return object->AddComponent<T>();
}

}  // namespace

void BuildBootScene(engine::Scene&) {
    engine::SceneObject* boot = engine::SceneObject::Create("GameControl");
    boot->AddComponent<Game::DontDestroyThis>();
    auto* gameControl = boot->AddComponent<GameControl>();
    gameControl->MessengerHelper_ = boot->AddComponent<MessengerHelper>();
    gameControl->DataController_ = AddKept<DataController>("DataController");
    gameControl->GlobalData_ = AddKept<GlobalData>("GlobalData");
    AddKept<UI::ModController>("ModController");
    gameControl->ModMenu_ = AddKept<UI::ModMenu>("ModMenu");
    gameControl->ModLocalization_ = AddKept<ModLocalization>("ModLocalization");
}

}  // namespace framework
