#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/resources/ResManager.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TempDir.h"
#include "engine/res/TextAsset.h"
#include "support/ZipWriter.h"

namespace testing_support {

// A fresh engine over its own assets and data directories, with an empty scene "Next" to load.
class ResManagerFixture : public testing::Test {
protected:
    // Every build ships the cipher key assets; the encrypted store cannot work without them.
    ResManagerFixture() {
        for (const char* key : {"AESKey.json", "DESKey.json"})
            std::filesystem::copy_file(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / key, assets_.Path() / key);
    }
    void SetUp() override { Start({}); }

    void Start(engine::Settings settings) {
        engine_.reset();
        engine::EngineOptions options;
        options.assetsDir = assets_.Path();
        options.dataDir = data_.Path();
        options.settings = std::move(settings);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        engine::SceneManager::Register("Next", [](engine::Scene&) {});
    }

    // Built-in files must be in place before the first built-in load, which lists the directory.
    void PutAsset(const std::string& relative, const std::string& bytes) { Put(assets_.Path() / relative, bytes); }
    void PutDownload(const std::string& name, const std::string& bytes) { Put(DownloadDir() / name, bytes); }
    void PutBundle(const std::string& name, const ZipWriter::Entries& entries) {
        std::filesystem::create_directories(DownloadDir());
        ZipWriter::Write(DownloadDir() / name, entries);
    }
    std::filesystem::path DownloadDir() const { return data_.Path() / "Update"; }

    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string TextOf(const ZOdirid::Update::AssetPtr& asset) {
        auto text = std::dynamic_pointer_cast<const engine::res::TextAsset>(asset);
        return text ? text->Text() : "<null>";
    }

    engine::io::TempDir assets_;
    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace testing_support
