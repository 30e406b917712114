#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/http/HttpRequest.h"
#include "data/json/JObject.h"
#include "data/update/IUpdateListener.h"
#include "data/update/MainPakIndex.h"
#include "data/update/PatchIndex.h"
#include "data/update/UpdateType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Settings.h"

namespace ZOdirid::Update {

// The most bytes one patch download may take, whatever size the service states.
extern const engine::Setting<std::int64_t> kPatchMaxBytesSetting;

// Keeps the download directory in step with the patches the update service publishes for this
// version of the game: posts the check, downloads and deletes patches one after another, keeps the
// enciphered index ".patchIndex" of what has been applied, verifies the files against it, and tells
// the listener. A download is checked against its MD5 before it replaces anything, and the index is
// replaced whole, so an interrupted run leaves every patch at its old or its new state.
class UpdateManager final : public engine::Component {
public:
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";
    // Patch runs that one check may lead to before the update gives up.
    static constexpr int MAX_PATCH_ROUNDS = 3;

    // The instance; the first use makes it on a new object "UpdateManager(AUTO)" kept across loads.
    static UpdateManager& Ins();
    static std::filesystem::path DownloadDir();
    static std::string Full_Index_File_Path();

    // Reads the local index. An index for another version code (or none, or one that cannot be read)
    // discards every downloaded file and starts a new empty index.
    void Init(std::int32_t versionCode);
    // Stores the three and checks. The listener must be a component (or null).
    void CheckUpdate(std::string url, Data::Json::JObjectPtr customData, IUpdateListener* listener);
    // Posts a check with the stored values; the reply reaches the listener in a later frame.
    void CheckUpdate();
    // Applies the patches of the last reply (or, after a failed verification, the failing ones).
    void GotoPatchUpdate();
    // Opens the last full-package offer's https address in the browser.
    void GoToMainUpdate();
    // Whether the local files match the index; if not, the failing patches become the set to apply
    // and the listener hears OnFindPatchUpdate.
    bool VerifyPatches();
    // The local index's patch version, -1 before Init.
    std::int32_t PatchVersionCode() const { return patchIndexLocal_ ? patchIndexLocal_->PatchVersion : -1; }
    bool IsPatching() const { return run_.has_value(); }

    std::int32_t VersionCode = 0;
    std::string CheckUpdateUrl;
    Data::Json::JObjectPtr CustomData;
    engine::Handle<IUpdateListener> Listener;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // The patches of one run and how far it got.
    struct Run {
        PatchMap patches;
        std::size_t next = 0;
        std::string baseUrl;
        std::int32_t patchVersion = 0;
    };

    template <class Call>
    void Notify(Call call) const {
        if (IUpdateListener* listener = Listener.Get()) call(*listener);
    }

    std::optional<PatchIndex> ReadLocalIndex() const;
    void SettleDownloadDir();
    static void ClearDownloadDir();

    void OnCheckReply(const std::optional<std::string>& error, const Http::RequestPtr& www);
    // Makes the reply's patch set the new one; a set with a bad name or digest is reported instead.
    bool TakePatchSet(const Data::Json::JObject& answer);
    void OnPatchReply(const Data::Json::JObject& answer);
    void OnMainPakReply(const Data::Json::JObject& answer);
    void OnNoUpdateReply(const Data::Json::JObject& answer);

    void ContinueRun();
    bool ApplyDeletion(const std::string& name, const Patch& patch);
    void StartDownload(const std::string& name, const Patch& patch, int current, int total);
    void OnDownloaded(const std::string& name, const Patch& patch, const std::optional<std::string>& error);
    void InstallDownload(const std::string& name, const Patch& patch);
    void FinishRun();
    void FailRun(const std::string& error);
    std::optional<std::string> DownloadUrl(const std::string& name, const Patch& patch) const;

    static engine::Handle<UpdateManager> ins_;

    std::optional<MainPakIndex> mainPakIndexFromServer_;
    std::optional<PatchIndex> patchIndexNew_;
    std::optional<PatchIndex> patchIndexLocal_;
    UpdateType updateType_ = UpdateType::NoUpdate;
    std::optional<Run> run_;
    int rounds_ = 0;
};

}  // namespace ZOdirid::Update
