#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "data/http/HttpManager.h"
#include "data/json/JObject.h"
#include "data/security/DESFileUtil.h"
#include "data/security/MD5Util.h"
#include "data/update/IUpdateListener.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/TempDir.h"
#include "engine/io/UrlEscape.h"
#include "support/LoopbackServer.h"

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
        WriteBytes(assets_.Path() / "UI" / "Title.txt", "built-in");
        server_.Server().Post("/api/update/check", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            checks_.push_back(req.get_param_value("P"));
            res.set_content(reply_ ? reply_(*JObject::Parse(req.get_param_value("P"))) : "{}", "application/json");
        });
        server_.Server().Get("/PatchDownload/.*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            downloads_.push_back(req.target);
            auto found = files_.find(req.target);
            if (found == files_.end()) {
                res.status = 404;
            } else {
                res.set_content(found->second, "application/octet-stream");
            }
        });
        Start();
    }

    // A fresh engine over the same directories: the next start of the game.
    void Start() {
        runner_.reset();
        engine_.reset();
        engine::EngineOptions options;
        options.assetsDir = assets_.Path();
        options.dataDir = data_.Path();
        options.settings.Set("updateAllowLoopbackHttp", "true");
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        listener_ = engine::SceneObject::Create("Listener")->AddComponent<RecordingListener>();
    }

    std::string CheckUrl() const { return server_.Url("/api/update/check"); }
    std::string BaseUrl() const { return server_.Url("/PatchDownload/{0}-{1}"); }

    // The service answers each check with what the function makes of its "P".
    void Reply(std::function<std::string(const JObject& parameters)> reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    void ReplyAlways(std::string text) {
        Reply([text](const JObject&) { return text; });
    }
    // {"P": {"Type", "PatchVersion", "URL", "Patches"}}
    std::string Answer(int type, int patchVersion, const std::vector<PatchFile>& patches,
                       std::optional<std::string> url = std::nullopt) const {
        return "{\"P\":{\"Type\":" + std::to_string(type) + ",\"PatchVersion\":" + std::to_string(patchVersion) +
               ",\"Info\":\"notice\",\"URL\":\"" + url.value_or(BaseUrl()) + "\",\"Patches\":" +
               PatchesJson(patches) + "}}";
    }
    // Patches at a patch version: the service offers them until the client reports that version.
    void Publish(int patchVersion, const std::vector<PatchFile>& patches) {
        for (const PatchFile& p : patches) Serve(p.name, p.version, p.bytes);
        const std::string offer = Answer(2, patchVersion, patches);
        const std::string current = Answer(0, patchVersion, patches);
        Reply([=](const JObject& parameters) {
            return parameters["patchVersion"]->AsInt() < patchVersion ? offer : current;
        });
    }
    void Serve(const std::string& name, int version, const std::string& bytes) {
        std::lock_guard lock(mutex_);
        files_["/PatchDownload/" + engine::io::UrlEscape::Escape(name) + "-" + std::to_string(version)] = bytes;
    }
    std::vector<std::string> Checks() {
        std::lock_guard lock(mutex_);
        return checks_;
    }
    std::vector<std::string> Downloads() {
        std::lock_guard lock(mutex_);
        return downloads_;
    }

    // Init with the version code, then a check; frames run until the listener hears how it ended.
    void Check(int versionCode = 5) {
        UpdateManager::Ins().Init(versionCode);
        UpdateManager::Ins().CheckUpdate(CheckUrl(), nullptr, listener_);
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

    // What the server's handlers share with the test; it outlives the server.
    std::mutex mutex_;
    std::function<std::string(const JObject&)> reply_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> checks_;
    std::vector<std::string> downloads_;

    // The engine, and with it every connection, goes before the server.
    testing_support::LoopbackServer server_;
    testing_support::TempDir assets_;
    testing_support::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    RecordingListener* listener_ = nullptr;
};

}  // namespace update_test
