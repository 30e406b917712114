#include "app/LevelEntry.h"

#include <charconv>
#include <memory>

#include "app/GameScenes.h"
#include "data/json/JToken.h"
#include "data/resources/UResources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/TextAsset.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"

namespace fourkitchens {

namespace {

// A level id is its restaurant's number followed by four digits.
constexpr int kRestaurantDivisor = 10000;
constexpr int kRestaurants = 4;

engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener& PendingEntry() {
    static engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener listener;
    return listener;
}

}  // namespace

std::optional<int> LevelEntry::Parse(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return id;
}

bool LevelEntry::Exists(int levelId) {
    using ZOdirid::Data::Json::JToken;
    const auto tables = ZOdirid::Update::UResources::Load<engine::res::TextAsset>("Tables/levelOrderConfig");
    const int hall = levelId / kRestaurantDivisor;
    if (!tables || hall < 1 || hall > kRestaurants) return false;
    const auto asset = JToken::Parse(tables->Text());
    const auto table = (*asset)["restaurant_" + DecimalText(hall)];
    if (!table) return false;
    const auto rows = (*table)["Values"];
    for (std::int32_t i = 0; rows && i < rows->Count(); ++i)
        if ((*(*rows)[i])[0]->AsInt() == levelId) return true;
    return false;
}

std::string LevelEntry::UnknownLevel(int levelId) {
    return "There is no level " + DecimalText(levelId) + " in the level tables";
}

void LevelEntry::EnterAfterBoot(int levelId) {
    PendingEntry() = engine::SceneManager::SceneLoaded().Add([levelId](engine::Scene& scene, engine::LoadMode) {
        if (scene.Name() != kLobbyScene) return;
        engine::SceneManager::SceneLoaded().Remove(PendingEntry());
        GlobalData::CurrentLevel = levelId;
        GlobalData::CurrentHall = levelId / kRestaurantDivisor;
        engine::SceneManager::LoadScene(kRestaurantScene);
    });
}

}  // namespace fourkitchens
