#include "framework/BootScene.h"

#include <memory>
#include <string>

#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/res/TextAsset.h"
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

std::shared_ptr<const engine::res::TextAsset> Table(const std::string& name) {
    return ZOdirid::Update::UResources::Load<engine::res::TextAsset>("Tables/" + name).Shared();
}

DataController* AddDataController() {
    auto* tables = AddKept<DataController>("DataController");
    tables->levelOrderConfig = Table("levelOrderConfig");
    tables->levelUnlockConfig = Table("levelUnlockConfig");
    tables->ItemLvPriceValueImgConfig = Table("ItemLvPriceValueImgConfig");
    tables->DailySignRewardConfig = Table("DailySignRewardConfig");
    tables->AchievementConfig = Table("AchievementConfig");
    return tables;
}

}  // namespace

void BuildBootScene(engine::Scene&) {
    engine::SceneObject* boot = engine::SceneObject::Create("GameControl");
    boot->AddComponent<Game::DontDestroyThis>();
    auto* gameControl = boot->AddComponent<GameControl>();
    gameControl->MessengerHelper_ = boot->AddComponent<MessengerHelper>();
    gameControl->DataController_ = AddDataController();
    gameControl->GlobalData_ = AddKept<GlobalData>("GlobalData");
    AddKept<UI::ModController>("ModController");
    gameControl->ModMenu_ = AddKept<UI::ModMenu>("ModMenu");
    gameControl->ModLocalization_ = AddKept<ModLocalization>("ModLocalization");
}

}  // namespace framework
