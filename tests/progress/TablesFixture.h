/*
 * Builds the engine, the player state and the DataController that table tests start from. The
 * engine is made before the scene objects, and GlobalData gets its dataCtrl and saveData before
 * OnInit runs. No table is read here: a test sets the assets, then calls ReadTable.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/io/TempDir.h"
#include "engine/res/TextAsset.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

namespace progress_test {

inline std::shared_ptr<const engine::res::TextAsset> Text(std::string json) {
    return std::make_shared<const engine::res::TextAsset>(std::move(json));
}

// A fresh engine with the player state (registered as GlobalData::Ins) and an unread
// DataController whose assets each test sets.
class TablesFixture : public testing::Test {
protected:
    TablesFixture() {
        engine::EngineOptions options;
        options.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        tables_ = engine::SceneObject::Create("DataController")->AddComponent<DataController>();
        globalData_ = engine::SceneObject::Create("GlobalData")->AddComponent<GlobalData>();
        globalData_->dataCtrl = tables_;
        globalData_->saveData = globalData_->Owner().AddComponent<GlobalSaveData>();
        globalData_->OnInit();
    }

    // Declared before engine_ and so destroyed after it, which keeps the directory in place while
    // the engine shuts down.
    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    GlobalData* globalData_ = nullptr;
    DataController* tables_ = nullptr;
};

}  // namespace progress_test
