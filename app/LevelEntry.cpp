/*
 * Lets a level be started from the command line by its id. Parse reads the number, Ids and Exists
 * compare it with the level tables, and EnterAfterBoot waits for the lobby before switching to the
 * level scene. The chosen level travels to that scene through GlobalData's static fields.
 */
#include "app/LevelEntry.h"

#include <algorithm>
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
#include "progress/LevelNumbering.h"

namespace fourkitchens {

namespace {

// A level id is its restaurant's number followed by four digits.
constexpr int kRestaurantDivisor = 10000;

// The listener is kept in a static so that the callback can find its own registration and remove
// it.
engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener& PendingEntry() {
    static engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener listener;
    return listener;
}

}  // namespace

std::optional<int> LevelEntry::Parse(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, id);
    // The whole text must be used up, so "10003x" gives nullopt. A negative number is accepted
    // here and left for the table lookup.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return id;
}

std::vector<int> LevelEntry::Ids() {
    using ZOdirid::Data::Json::JToken;
    std::vector<int> ids;
    const auto tables = ZOdirid::Update::UResources::Load<engine::res::TextAsset>("Tables/levelOrderConfig");
    // Without the table asset the list is empty, so Exists answers false for any id.
    if (!tables) return ids;
    const auto asset = JToken::Parse(tables->Text());
    for (int restaurant = 1; restaurant <= LevelNumbering::RestaurantCount(); ++restaurant) {
        // Restaurants count from 1, giving keys such as "restaurant_1". One without a table or
        // without "Values" adds no ids, and the next is still read.
        const auto table = (*asset)["restaurant_" + DecimalText(restaurant)];
        const auto rows = table ? (*table)["Values"] : nullptr;
        for (std::int32_t i = 0; rows && i < rows->Count(); ++i) ids.push_back((*(*rows)[i])[0]->AsInt());
    }
    return ids;
}

bool LevelEntry::Exists(int levelId) {
    const std::vector<int> ids = Ids();
    return std::find(ids.begin(), ids.end(), levelId) != ids.end();
}

std::string LevelEntry::UnknownLevel(int levelId) {
    return "There is no level " + DecimalText(levelId) + " in the level tables";
}

void LevelEntry::EnterAfterBoot(int levelId) {
    PendingEntry() = engine::SceneManager::SceneLoaded().Add([levelId](engine::Scene& scene, engine::LoadMode) {
        // Other scenes, such as the boot scene, leave the listener waiting.
        if (scene.Name() != kLobbyScene) return;
        engine::SceneManager::SceneLoaded().Remove(PendingEntry());
        GlobalData::CurrentLevel = levelId;
        // Integer division drops the last four digits: 20013 gives hall 2. Both fields are set
        // before the load is requested, so the level scene can read them.
        GlobalData::CurrentHall = levelId / kRestaurantDivisor;
        engine::SceneManager::LoadScene(kRestaurantScene);
    });
}

}  // namespace fourkitchens
