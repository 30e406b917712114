#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/http/HttpManager.h"
#include "data/json/JObject.h"
#include "data/security/DESFileUtil.h"
#include "data/security/DESUtil.h"
#include "data/security/MD5Util.h"
#include "data/update/IUpdateListener.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/io/HttpTransport.h"
#include "engine/res/BuiltinResources.h"
#include "engine/io/TempDir.h"
#include "engine/io/UrlEscape.h"
#include "support/FakeUpdateService.h"

namespace update_test {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Update::UpdateManager;

// Writes down every listener call but progress, which goes to a list of its own; applies patches
// when told of them unless switched off.
class RecordingListener : public engine::Behaviour, public ZOdirid::Update::IUpdateListener {
public:
    std::vector<std::string> calls;
    std::vector<std::string> progress;
    bool applyPatches = true;

    void OnPassUpdate() override { calls.push_back("OnPassUpdate"); }
    void OnFindMainUpdate(const std::string& info) override { calls.push_back("OnFindMainUpdate " + info); }
    void OnFindPatchUpdate(const std::string& info, float size) override {
        calls.push_back("OnFindPatchUpdate " + info + " " + engine::Culture::Invariant().FormatFloat(size, 7));
        if (applyPatches) UpdateManager::Ins().GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float current, int currentPatch, int totalPatch) override {
        progress.push_back(name + " " + std::to_string(static_cast<int>(current * 100)) + " " +
                           std::to_string(currentPatch) + "/" + std::to_string(totalPatch));
    }
    void OnPatchDownloadFail(const std::string& error) override { calls.push_back("OnPatchDownloadFail " + error); }
    void OnPatchDownloadFinish() override { calls.push_back("OnPatchDownloadFinish"); }
    void OnVerifyStart() override { calls.push_back("OnVerifyStart"); }
    void OnVerifyFail() override { calls.push_back("OnVerifyFail"); }
    void OnVerifySuccess() override { calls.push_back("OnVerifySuccess"); }
    void OnError(const std::string& error) override { calls.push_back("OnError " + error); }

    // Whether the last call ends a check: passed, failed, or stopped.
    bool Ended() const {
        if (calls.empty()) return false;
        const std::string& last = calls.back();
        return last == "OnPassUpdate" || last == "OnVerifyFail" || last.starts_with("OnError") ||
               last.starts_with("OnPatchDownloadFail") || last.starts_with("OnFindMainUpdate");
    }
};

inline std::string Md5(const std::string& bytes) {
    return ZOdirid::Security::MD5Util::GetMD5(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The "patchVersion" of a check's parameters (read on a server thread, so without the JSON model).
inline int ReportedPatchVersion(const std::string& parameters) {
    constexpr std::string_view kKey = "\"patchVersion\":";
    const std::size_t at = parameters.find(kKey);
    if (at == std::string::npos) return -1;
    return std::atoi(parameters.c_str() + at + kKey.size());
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A patch set as the service writes it: {"name": {"Version", "Size", "MD5"}, ...} of (name, version, bytes);
// empty bytes make a deletion.
struct PatchFile {
    std::string name;
    int version;
    std::string bytes;
};
inline std::string PatchesJson(const std::vector<PatchFile>& patches) {
    JObject data;
    for (const PatchFile& p : patches) {
        auto patch = std::make_shared<JObject>();
        patch->Set("Version", ZOdirid::Data::Json::JToken::Create(p.version));
        patch->Set("Size", ZOdirid::Data::Json::JToken::Create(static_cast<float>(p.bytes.size())));
        patch->Set("MD5", ZOdirid::Data::Json::JToken::Create(p.bytes.empty() ? std::string() : Md5(p.bytes)));
        data.Set(p.name, patch);
    }
    return data.ToString();
}

// An engine over its own assets and data directories with the real HTTP client, a loopback update
// service and a recording listener.
class UpdateFixture : public testing::Test {
protected:
    UpdateFixture() {
        std::filesystem::copy_file(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "DESKey.json", assets_ / "DESKey.json");
        // The client keeps the device id in the enciphered preferences.
        std::filesystem::copy_file(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "AESKey.json", assets_ / "AESKey.json");
        WriteBytes(assets_.Path() / "UI" / "Title.txt", "built-in");
        Start();
    }

    // A fresh engine over the same directories (the next start of the game), on a fake clock, with
    // settings besides the one that lets the update use the loopback server.
    void Start(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        runner_.reset();
        engine_.reset();
        engine::EngineOptions options;
        options.assetsDir = assets_.Path();
        options.dataDir = data_.Path();
        options.clock = std::make_unique<engine::FakeClock>();
        options.settings.Set("allowLoopbackHttp", "true");
        for (const auto& [key, value] : settings) options.settings.Set(key, value);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        listener_ = engine::SceneObject::Create("Listener")->AddComponent<RecordingListener>();
    }

    std::string CheckUrl() const { return service_.CheckUrl(); }
    // The platform service base whose update check the fake service answers.
    std::string PlatformBase() const { return service_.Url(""); }
    // The built-in "ClientConfig" of the test's assets, enciphered as the game ships it.
    void WriteClientConfig(const std::string& json) {
        WriteBytes(assets_.Path() / "ClientConfig.txt", ZOdirid::Security::DESUtil::DefaultEncrypt(json));
        // The built-in resources were indexed before the file existed.
        engine::res::BuiltinResources::SetRoot({});
    }
    std::string BaseUrl() const { return service_.BaseUrl(); }

    // The service answers every check with the text.
    void ReplyAlways(std::string text) {
        service_.SetReply([text](const std::string&) { return text; });
    }
    // {"P": {"Type", "PatchVersion", "Info", "URL", "Patches"}}
    std::string Answer(int type, int patchVersion, const std::vector<PatchFile>& patches,
                       std::optional<std::string> url = std::nullopt) const {
        return "{\"P\":{\"Type\":" + std::to_string(type) + ",\"PatchVersion\":" + std::to_string(patchVersion) +
               ",\"Info\":\"notice\",\"URL\":\"" + url.value_or(BaseUrl()) + "\",\"Patches\":" +
               PatchesJson(patches) + "}}";
    }
    // Patches at a patch version: the service offers them until a check reports that version.
    void Publish(int patchVersion, const std::vector<PatchFile>& patches) {
        for (const PatchFile& p : patches) Serve(p.name, p.version, p.bytes);
        const std::string offer = Answer(2, patchVersion, patches);
        const std::string current = Answer(0, patchVersion, patches);
        service_.SetReply([=](const std::string& parameters) {
            return ReportedPatchVersion(parameters) < patchVersion ? offer : current;
        });
    }
    void Serve(const std::string& name, int version, const std::string& bytes) {
        service_.Serve("/PatchDownload/" + engine::io::UrlEscape::Escape(name) + "-" + std::to_string(version), bytes);
    }
    std::vector<std::string> Checks() const { return service_.Checks(); }
    std::vector<std::string> Downloads() const { return service_.Downloads(); }

    // Init with the version code, then a check; frames run until the listener hears how it ended.
    void Check(int versionCode = 5) {
        UpdateManager::Ins().Init(versionCode);
        UpdateManager::Ins().CheckUpdate(CheckUrl(), nullptr, listener_.Get());
        RunUntilEnded();
    }
    void RunUntilEnded() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!(listener_->Ended() && !UpdateManager::Ins().IsPatching() && Idle()) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runner_->Frames(1);
        }
        ASSERT_TRUE(listener_->Ended()) << "the check did not end";
    }
    bool Idle() const { return ZOdirid::Http::HttpManager::Ins().PendingCount() == 0; }

    std::filesystem::path DownloadDir() const { return data_.Path() / "Update"; }
    std::filesystem::path IndexFile() const { return DownloadDir() / ".patchIndex"; }
    std::vector<std::string> DownloadedNames() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(DownloadDir(), error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string IndexText() const { return ZOdirid::Security::DESFileUtil::DefaultRead(IndexFile()); }
    void WriteIndex(const std::string& json) const {
        std::filesystem::create_directories(DownloadDir());
        ZOdirid::Security::DESFileUtil::DefaultWrite(IndexFile(), json);
    }

    // The engine, and with it every connection, goes before the service.
    testing_support::FakeUpdateService service_;
    engine::io::TempDir assets_;
    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    engine::Handle<RecordingListener> listener_;
};

}  // namespace update_test
