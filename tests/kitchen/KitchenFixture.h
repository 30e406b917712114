#pragma once

#include <functional>
#include <memory>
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
#include "engine/res/TextAsset.h"
#include "framework/UI/Utils.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/ShownDialogs.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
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
        fourkitchens::RegisterGameScenes();
        sceneLoads_ = engine::SceneManager::SceneLoaded().Add(
            [this](engine::Scene& scene, engine::LoadMode) { loaded_.push_back(scene.Name()); });
    }
    ~KitchenFixture() override { engine::SceneManager::SceneLoaded().Remove(sceneLoads_); }

    // Boots as the game does and runs until the lobby is loaded; once.
    void Boot() {
        if (booted_) return;
        engine_->LoadSceneNow(fourkitchens::kBootScene);
        runner_.Frames(2);
        booted_ = true;
    }

    // Sets the level and its restaurant, loads the level scene and runs its set-up; boots first when
    // the game has not booted yet.
    void EnterLevel(int levelId, int hall) {
        Boot();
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

    // After Boot: the tables read again, the level table's text changed by edit first (edits add up).
    void EditLevelTable(const std::function<std::string(std::string)>& edit) {
        EditTable(&DataController::levelOrderConfig, edit);
    }
    // The same for another table asset of the data controller (levelUnlockConfig, ItemLvPriceValueImgConfig).
    static void EditTable(std::shared_ptr<const engine::res::TextAsset> DataController::*table,
                          const std::function<std::string(std::string)>& edit) {
        DataController& tables = *DataController::Ins();
        tables.*table = std::make_shared<const engine::res::TextAsset>(edit((tables.*table)->Text()));
        tables.ReadTable();
    }
    // An edit that sets one cell of the level's row in a table of the level asset: "levelOutSide"
    // (3 secondGoalType, 4 … 6 the goals, 8 openPatience) or "restaurant_1" … "restaurant_4"
    // (1 levelTime, 2 personNum, then the dish counts, OrderIndex and the load type).
    template <class V>
    static std::function<std::string(std::string)> LevelCell(std::string table, int levelId, int column, V value) {
        return [table, levelId, column, value](std::string text) {
            using ZOdirid::Data::Json::JToken;
            const auto asset = JToken::Parse(text);
            const auto rows = (*(*asset)[table])["Values"];
            for (std::int32_t i = 0; i < rows->Count(); ++i) {
                const auto row = (*rows)[i];
                if ((*row)[0]->AsInt() == levelId) row->Set(column, JToken::Create(value));
            }
            return asset->ToString();
        };
    }
    // An edit that replaces the row of the key in a table of an asset by the key and the values.
    static std::function<std::string(std::string)> TableRow(std::string table, int key, std::vector<int> values) {
        return [table, key, values](std::string text) {
            using ZOdirid::Data::Json::JToken;
            const auto asset = JToken::Parse(text);
            const auto rows = (*(*asset)[table])["Values"];
            for (std::int32_t i = 0; i < rows->Count(); ++i) {
                if ((*(*rows)[i])[0]->AsInt() != key) continue;
                std::vector<int> row{key};
                row.insert(row.end(), values.begin(), values.end());
                rows->Set(i, JToken::Create(row));
            }
            return asset->ToString();
        };
    }
    static std::function<std::string(std::string)> OpenPatience(int levelId, int value) {
        return LevelCell("levelOutSide", levelId, 8, value);
    }

    static HallSceneManager& Manager() { return *HallSceneManager::Ins(); }
    // Ends the lesson the level's tutorial shows as a player does: holds the circle of a long-press
    // lesson, else taps the view.
    void EndLesson() {
        const Tutorial& tutorial = *Manager().Tutorial_;
        const engine::SceneObject* press = tutorial.circleImg ? tutorial.circleImg->Find("LongPressBtn") : nullptr;
        if (press && press->ActiveInHierarchy()) taps_.Hold("Tutorial/Circle/LongPressBtn", DoubleClickButton::m_longPressTime + 0.2);
        else taps_.Tap(tutorial.Owner());
    }
    static GlobalData& Player() { return *GlobalData::Ins(); }
    static int AchievementProgress(AchievementType type) {
        for (const auto& info : ModAchievement::Ins()->AchievementInfos())
            if (info->Type() == type) return info->Progress;
        return -1;
    }
    static int DailyTaskProgress(DailyTaskType type) {
        for (const auto& info : ModDailyTask::Ins()->DailyTaskInfos())
            if (info->Type() == type) return info->Progress;
        return -1;
    }
    static std::string ActiveScene() { return engine::SceneManager::ActiveScene().Name(); }
    static const std::vector<ShownDialogs::Shown>& Dialogs() { return ShownDialogs::All(); }
    // The dialog of that class that shows last on the level's dialog stack, or null.
    template <class Dialog>
    static Dialog* Showing() {
        const ModWindowDialog* stack = ModWindowDialog::Ins().Get();
        if (!stack) return nullptr;
        const std::vector<Dialog*> shown = stack->Owner().GetComponentsInChildren<Dialog>();
        return shown.empty() ? nullptr : shown.back();
    }

    engine::HeadlessRunner runner_;
    testing_support::TapDriver taps_;
    // Names of the scenes loaded so far, in order.
    std::vector<std::string> loaded_;

private:
    bool booted_ = false;
    engine::MulticastDelegate<void(engine::Scene&, engine::LoadMode)>::Listener sceneLoads_;
};

}  // namespace kitchen_test
