#pragma once

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "data/json/JToken.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Screen.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"
#include "engine/platform/AudioAssets.h"
#include "engine/render/ImageAssets.h"
#include "framework/UI/Utils.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ShownDialogs.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/PlayerFixture.h"
#include "support/LogCapture.h"
#include "support/TapDriver.h"

namespace kitchen_test {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The whole game, booted on a fake clock and a fresh store at the reference resolution, played frame
// by frame: it enters levels as the level-choice dialog does, taps objects and reads what it showed.
class KitchenFixture : public progress_test::EngineFixture {
protected:
    KitchenFixture() : runner_(*engine_, kFrameSeconds), taps_(runner_) {
        engine::gui::Screen::SetSize(750, 1334);
        engine::render::ImageAssets::Register();
        engine::platform::AudioAssets::Register();
        fourkitchens::RegisterGameScenes();
        sceneLoads_ = engine::SceneManager::SceneLoaded().Add(
            [this](engine::Scene& scene, engine::LoadMode) { loaded_.push_back(scene.Name()); });
    }
    ~KitchenFixture() override { engine::SceneManager::SceneLoaded().Remove(sceneLoads_); }

    // Boots as the game does and runs until the lobby is loaded.
    void Boot() {
        engine_->LoadSceneNow(fourkitchens::kBootScene);
        runner_.Frames(2);
        booted_ = true;
    }

    // Sets the level and its restaurant, loads the level scene and runs its set-up; boots first when
    // the game has not booted yet.
    void EnterLevel(int levelId, int hall) {
        if (!booted_) Boot();
        GlobalData::CurrentLevel = levelId;
        GlobalData::CurrentHall = hall;
        engine::SceneManager::LoadScene(fourkitchens::kRestaurantScene);
        runner_.Frames(2);
    }

    // Before Boot: today's daily tasks become the given ones ({"AsDivineHelp": {"Type": 5, "Level": 0}}).
    void TodaysTasks(const std::string& tasks) {
        ZOdirid::Security::EncryptedPrefs::SetLong("FlushTask", progress_test::kNow);
        UI::Utils::SaveJson("TodayTask", ZOdirid::Data::Json::JToken::Parse(tasks));
    }

    // After Boot: the tables read again, the level table's text changed by edit first.
    void EditLevelTable(const std::function<std::string(std::string)>& edit) {
        using engine::res::TextAsset;
        DataController& tables = *DataController::Ins();
        const auto shipped = engine::res::BuiltinResources::Load<TextAsset>("Tables/levelOrderConfig").Shared();
        tables.levelOrderConfig = std::make_shared<const TextAsset>(edit(shipped->Text()));
        tables.ReadTable();
    }
    // An edit that sets the last cell of the level's "levelOutSide" row, its openPatience.
    static std::function<std::string(std::string)> OpenPatience(int levelId, int value) {
        return [levelId, value](std::string text) {
            const std::regex row("(\\[" + std::to_string(levelId) + ",[^\\]]*, )-?[0-9]+\\]");
            return std::regex_replace(text, row, "$01" + std::to_string(value) + "]",
                                      std::regex_constants::format_first_only);
        };
    }

    static HallSceneManager& Manager() { return *HallSceneManager::Ins(); }
    static std::string ActiveScene() { return engine::SceneManager::ActiveScene().Name(); }
    static const std::vector<ShownDialogs::Shown>& Dialogs() { return ShownDialogs::All(); }

    engine::HeadlessRunner runner_;
    testing_support::TapDriver taps_;
    // Names of the scenes loaded so far, in order.
    std::vector<std::string> loaded_;

private:
    bool booted_ = false;
    engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener sceneLoads_;
};

}  // namespace kitchen_test
