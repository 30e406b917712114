#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/io/PrefStore.h"
#include "engine/io/TempDir.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/DontDestroyThis.h"

namespace progress_test {

// 2024-05-01 04:00 UTC.
constexpr std::int64_t kNow = 1714536000;

// What the boot does at creation for the player state: the shipped tables are read, then GlobalData
// (with its GlobalSaveData on the same object) makes its saved values and the item levels. Both are
// kept across scene loads.
inline GlobalData* StartPlayer() {
    auto* tables = engine::SceneObject::Create("DataController")->AddComponent<DataController>();
    tables->Owner().AddComponent<Game::DontDestroyThis>();
    for (auto [field, name] : {std::pair{&DataController::levelOrderConfig, "levelOrderConfig"},
                               std::pair{&DataController::levelUnlockConfig, "levelUnlockConfig"},
                               std::pair{&DataController::ItemLvPriceValueImgConfig, "ItemLvPriceValueImgConfig"},
                               std::pair{&DataController::DailySignRewardConfig, "DailySignRewardConfig"},
                               std::pair{&DataController::AchievementConfig, "AchievementConfig"}}) {
        tables->*field = engine::res::BuiltinResources::Load<engine::res::TextAsset>(std::string("Tables/") + name).Shared();
    }
    tables->ReadTable();
    auto* player = engine::SceneObject::Create("GlobalData")->AddComponent<GlobalData>();
    player->Owner().AddComponent<Game::DontDestroyThis>();
    player->dataCtrl = tables;
    player->saveData = player->Owner().AddComponent<GlobalSaveData>();
    player->OnInit();
    player->InitHallItemLcDict();
    return player;
}

// A fresh engine whose clock stands at kNow, its preference store (a fresh in-memory one unless the
// test installs another before Start), and the player state once Start has run.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        engine::EngineOptions options;
        options.dataDir = data_.Path();
        auto clock = std::make_unique<engine::FakeClock>(static_cast<double>(kNow));
        clock_ = clock.get();
        options.clock = std::move(clock);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }

    void Start() { player_ = StartPlayer(); }
    engine::io::PrefStore& Store() { return engine::io::PrefStore::Current(); }

    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    engine::FakeClock* clock_ = nullptr;
    GlobalData* player_ = nullptr;
};

// The player state started on an empty in-memory store.
class PlayerFixture : public EngineFixture {
protected:
    PlayerFixture() { Start(); }
};

}  // namespace progress_test
