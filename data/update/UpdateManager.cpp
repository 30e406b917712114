/*
 * Runs the patch cycle: a check posts the local state, the reply sets the patches to apply, and a
 * run applies them one at a time before checking again. CheckUpdate reloads patchIndexLocal_
 * through Init, and OnCheckReply stores the published set in patchIndexNew_. GotoPatchUpdate turns
 * the two into run_, whose presence marks a run in progress and holds back a second run or a new
 * check. Downloads complete in callbacks, so ContinueRun returns after starting one and
 * OnDownloaded resumes it. Progress and results go to Listener, while local bookkeeping problems
 * go to UpdaterLog.
 */
#include "data/update/UpdateManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "data/KeptService.h"
#include "data/http/HttpManager.h"
#include "data/json/JsonException.h"
#include "data/localization/CompositeFormat.h"
#include "data/localization/FormatError.h"
#include "data/resources/ResManager.h"
#include "data/security/DESFileUtil.h"
#include "data/security/MD5Util.h"
#include "data/update/PatchCheck.h"
#include "data/update/PatchName.h"
#include "engine/io/PrivateDirectory.h"
#include "engine/io/ServiceAddress.h"
#include "data/update/UpdaterLog.h"
#include "engine/core/Culture.h"
#include "engine/io/Browser.h"
#include "engine/io/UrlEscape.h"
#include "engine/io/WebForm.h"

namespace ZOdirid::Update {

using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;
using Data::Json::JTokenPtr;

// The operands are 64-bit because 1 << 40 does not fit a 32-bit int. 256 << 20 is 268,435,456
// bytes, or 256 MiB.
const engine::Setting<std::int64_t> kPatchMaxBytesSetting{"patchMaxBytes", std::int64_t{256} << 20, 1,
                                                         std::int64_t{1} << 40};

engine::Handle<UpdateManager> UpdateManager::ins_;

namespace {

// Takes the lower of the configured cap and the stated size rounded up: a stated 1000.5 gives 1001
// bytes, and a size above the cap gives the cap.
std::uint64_t DownloadLimit(const Patch& patch) {
    const auto cap = static_cast<std::uint64_t>(std::max<std::int64_t>(1, kPatchMaxBytesSetting.Get()));
    // Written as a negation so that NaN, like zero and negative sizes, falls back to the cap.
    if (!(patch.Size > 0)) return cap;
    const double stated = std::ceil(static_cast<double>(patch.Size));
    // The comparison is made in double before the cast, because converting a double that does not
    // fit the integer type is undefined.
    return stated >= static_cast<double>(cap) ? cap : static_cast<std::uint64_t>(stated);
}

// The names of the files directly in the directory; nothing when it cannot be listed.
std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // Both the constructor and increment report through the error code, so a failure ends the
    // listing instead of throwing. The names are gathered first because the callers delete and
    // rename files in this same directory.
    for (auto it = std::filesystem::directory_iterator(dir, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as a file and is listed.
        if (!it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

// A file that is already gone is no error for remove, so callers need not check that it exists.
void RemoveLogged(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) UpdaterLog::LogWaring("Cannot delete \"" + file.string() + "\": " + error.message());
}

}  // namespace

UpdateManager& UpdateManager::Ins() { return KeptService(ins_, "UpdateManager(AUTO)"); }

void UpdateManager::OnCreate() { ins_ = this; }

void UpdateManager::OnDestroyed() {
    // An older instance destroyed after a newer one was created must not clear the newer one's
    // registration.
    if (ins_.Get() == this) ins_.Reset();
}

std::filesystem::path UpdateManager::DownloadDir() { return ResManager::FullDownloadDir(); }

std::string UpdateManager::Full_Index_File_Path() {
    // The name is appended without a separator, so FullDownloadDir has to end in one for this path
    // to lie inside DownloadDir.
    return ResManager::FullDownloadDir() + std::string(INDEX_FILE_NAME);
}

// Both paths leave patchIndexLocal_ set, which CheckUpdate relies on when it reads the patch
// version straight afterwards.
void UpdateManager::Init(std::int32_t versionCode) {
    VersionCode = versionCode;
    if (std::optional<PatchIndex> local = ReadLocalIndex(); local && local->Version == VersionCode) {
        // Has to be stored before SettleDownloadDir, which looks up leftover downloads in it.
        patchIndexLocal_ = std::move(local);
        SettleDownloadDir();
        return;
    }
    // Another version's patches (or those of a run that never completed) must not stay in use.
    ClearDownloadDir();
    ResManager::Ins().ReadDownloadDir();
    // The empty index exists in memory alone: it reaches the disk with the first applied patch or
    // at the end of a run.
    patchIndexLocal_ = PatchIndex();
}

// A missing index returns nullopt silently; one that fails to decipher, parse or pass the patch
// check is logged first. Init treats both alike.
std::optional<PatchIndex> UpdateManager::ReadLocalIndex() const {
    const std::filesystem::path file = Full_Index_File_Path();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    try {
        const JObjectPtr data = JObject::Parse(Security::DESFileUtil::DefaultRead(file));
        if (!data) throw std::runtime_error("it holds no JSON object");
        PatchIndex index(*data, VersionCode);
        // The stored patches pass the same check as a published set, and a problem is thrown so
        // that it takes the same route as a read failure.
        if (std::optional<std::string> problem = PatchCheck::Problem(index.Patches())) throw std::runtime_error(*problem);
        return index;
    } catch (const std::exception& e) {
        UpdaterLog::LogWaring("The patch index \"" + file.string() + "\" cannot be read (" + e.what() +
                              "): the downloaded files are discarded");
        return std::nullopt;
    }
}

// The index file goes too, as it is listed like the others; subdirectories stay because FileNames
// leaves them out.
void UpdateManager::ClearDownloadDir() {
    const std::filesystem::path dir = DownloadDir();
    for (const std::string& name : FileNames(dir)) RemoveLogged(dir / name);
}

// What an interrupted run left behind: a checked download that the index already records goes into
// place; any other download or temporary file goes.
void UpdateManager::SettleDownloadDir() {
    // During a run, a leftover-looking file may be the download in progress.
    if (run_) return;
    const std::filesystem::path dir = DownloadDir();
    bool changed = false;
    for (const std::string& fileName : FileNames(dir)) {
        // Leftovers are recognised by their leading dot. The index has one as well and must be
        // spared, while installed patches without a dot are passed over.
        if (!fileName.starts_with('.') || fileName == INDEX_FILE_NAME) continue;
        changed = true;
        const std::string_view name = PatchName::OfDownloadFile(fileName);
        const Patch* recorded = name.empty() ? nullptr : patchIndexLocal_->Patches().Find(name);
        try {
            // A matching MD5 means the run stopped between writing the index and the rename in
            // InstallDownload, so the move can be finished here. A record that asks for deletion
            // has no file to put in place.
            if (recorded && !recorded->NeedDelete() &&
                Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(dir / fileName), recorded->MD5)) {
                std::filesystem::rename(dir / fileName, PatchName::PathIn(dir, name));
                continue;
            }
        } catch (const std::filesystem::filesystem_error& e) {
            // A failed rename falls through to the removal below, so the leftover does not stay.
            UpdaterLog::LogWaring(e.what());
        }
        RemoveLogged(dir / fileName);
    }
    if (changed) ResManager::Ins().ReadDownloadDir();
}

void UpdateManager::CheckUpdate(std::string url, JObjectPtr customData, IUpdateListener* listener) {
    // Checked before anything is stored, so a refused listener leaves the previous address, data
    // and listener untouched.
    if (listener && !dynamic_cast<engine::Object*>(listener))
        throw std::invalid_argument("The update listener must be a component");
    CheckUpdateUrl = std::move(url);
    CustomData = std::move(customData);
    Listener = listener;
    // Resetting the count belongs to this overload: FinishRun calls the one without arguments, so
    // its repeated checks add up towards MAX_PATCH_ROUNDS.
    rounds_ = 0;
    CheckUpdate();
}

void UpdateManager::CheckUpdate() {
    // Nothing is queued here. FinishRun makes its own check after a successful run, and it uses
    // whatever address, data and listener are stored by then.
    if (run_) {
        UpdaterLog::Log("Patches are being applied: the check follows when they are in");
        return;
    }
    Init(VersionCode);
    if (!engine::io::ServiceAddress::IsAllowed(CheckUpdateUrl)) {
        Notify([&](IUpdateListener& l) { l.OnError("Not checking for updates at \"" + CheckUpdateUrl + "\": it is no https address"); });
        return;
    }
    JObject parameters;
    parameters.Set("version", JToken::Create(VersionCode));
    parameters.Set("patchVersion", JToken::Create(patchIndexLocal_->PatchVersion));
    // Copies are added, so the stored CustomData can be sent again by later checks.
    if (CustomData)
        for (const JObject::Member& member : CustomData->Members()) parameters.Set(member.name, member.token->Copy());
    engine::io::WebForm form;
    form.AddField("P", parameters.ToString());
    engine::io::WebRequestOptions options{.url = CheckUpdateUrl, .secureOnly = engine::io::ServiceAddress::IsSecureOnly(CheckUpdateUrl)};
    form.ApplyTo(options);
    // The reply may come after this component is destroyed; the handle then yields null and the
    // reply is dropped, where a captured this would dangle.
    engine::Handle<UpdateManager> self(this);
    Http::HttpManager::Send(
        std::move(options),
        [self](const std::optional<std::string>& error, const Http::RequestPtr& www) {
            if (UpdateManager* manager = self.Get()) manager->OnCheckReply(error, www);
        },
        {}, -1);
}

// Tests the reply in order: transport error, unparsable text, an error string in "E", and then the
// answer in "P". Each of the first three ends the check with OnError.
void UpdateManager::OnCheckReply(const std::optional<std::string>& error, const Http::RequestPtr& www) {
    if (error) {
        Notify([&](IUpdateListener& l) { l.OnError(*error); });
        return;
    }
    JObjectPtr reply;
    try {
        reply = JObject::Parse(www->Text());
    } catch (const Data::Json::JsonException&) {
    }
    if (!reply) {
        Notify([&](IUpdateListener& l) { l.OnError("The update check's reply is no JSON object: \"" + www->Url() + "\""); });
        return;
    }
    if (const JTokenPtr failure = (*reply)["E"]; failure->IsString()) {
        Notify([&](IUpdateListener& l) { l.OnError(failure->AsString()); });
        return;
    }
    const JObjectPtr answer = (*reply)["P"]->OptObject();
    // Kept in a member because GotoPatchUpdate later chooses its patch set by it. Without a usable
    // "Type" the 0 stands for NoUpdate, which leads to verification. A number such as 7 matches no
    // case, so the listener hears nothing.
    updateType_ = static_cast<UpdateType>((*answer)["Type"]->OptInt(0));
    switch (updateType_) {
        case UpdateType::Patch: OnPatchReply(*answer); break;
        case UpdateType::MainPak: OnMainPakReply(*answer); break;
        case UpdateType::NoUpdate: OnNoUpdateReply(*answer); break;
    }
}

// The set is built in a local and moved into patchIndexNew_ after it passes, so a rejected reply
// leaves the earlier set in place.
bool UpdateManager::TakePatchSet(const JObject& answer) {
    PatchIndex published(answer, VersionCode);
    if (std::optional<std::string> problem = PatchCheck::Problem(published.Patches())) {
        Notify([&](IUpdateListener& l) { l.OnError(*problem); });
        return false;
    }
    patchIndexNew_ = std::move(published);
    return true;
}

void UpdateManager::OnPatchReply(const JObject& answer) {
    if (!TakePatchSet(answer)) return;
    // Copied before the call, so the listener's arguments do not refer into an index that it may
    // change, for instance through VerifyPatches.
    const std::string info = patchIndexNew_->PatchInfo;
    const float size = patchIndexNew_->TotalPatchSize();
    Notify([&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
}

void UpdateManager::OnMainPakReply(const JObject& answer) {
    mainPakIndexFromServer_ = MainPakIndex(answer, VersionCode);
    const std::string info = mainPakIndexFromServer_->Info;
    Notify([&](IUpdateListener& l) { l.OnFindMainUpdate(info); });
}

// Even without an update the published set is taken, since a repair needs its base address and
// patch version. The listener hears OnVerifyStart, then either OnVerifySuccess and OnPassUpdate,
// or OnFindPatchUpdate from VerifyPatches followed by OnVerifyFail.
void UpdateManager::OnNoUpdateReply(const JObject& answer) {
    if (!TakePatchSet(answer)) return;
    Notify([](IUpdateListener& l) { l.OnVerifyStart(); });
    if (VerifyPatches()) {
        Notify([](IUpdateListener& l) { l.OnVerifySuccess(); });
        Notify([](IUpdateListener& l) { l.OnPassUpdate(); });
    } else {
        Notify([](IUpdateListener& l) { l.OnVerifyFail(); });
    }
}

bool UpdateManager::VerifyPatches() {
    // Before Init there is no index to compare with, which counts as a pass.
    if (!patchIndexLocal_) return true;
    PatchMap failing = patchIndexLocal_->VerifyPatches();
    if (failing.empty()) return true;
    if (!patchIndexNew_) patchIndexNew_.emplace();
    patchIndexNew_->SetNewPatches(std::move(failing));
    const std::string info = patchIndexNew_->PatchInfo;
    const float size = patchIndexNew_->TotalPatchSize();
    Notify([&](IUpdateListener& l) { l.OnFindPatchUpdate(info, size); });
    return false;
}

void UpdateManager::GotoPatchUpdate() {
    if (!patchIndexLocal_ || !patchIndexNew_) return;
    if (run_) {
        UpdaterLog::LogWaring("The patches are being applied already");
        return;
    }
    // After a failed verification the new set holds patches the local index already records, so it
    // is taken whole instead of being filtered against that index.
    PatchMap patches = updateType_ != UpdateType::NoUpdate ? PatchIndex::FilterUpdatePatch(*patchIndexLocal_, *patchIndexNew_)
                                                           : patchIndexNew_->Patches();
    // The run keeps its own copies of the address and patch version, so a later change to
    // patchIndexNew_ does not affect it.
    run_ = Run{std::move(patches), 0, patchIndexNew_->PatchBaseURL, patchIndexNew_->PatchVersion};
    ContinueRun();
}

// Applies deletions in the loop and leaves at the first download. For deletion, download,
// deletion, the first call handles item 0, starts item 1 and returns; OnDownloaded moves next to 2
// and calls again, which deletes item 2 and finishes. An empty set finishes at once.
void UpdateManager::ContinueRun() {
    while (run_->next < run_->patches.size()) {
        // Copied by value, because FailRun destroys run_ while these may still be in use.
        const auto [name, patch] = run_->patches[run_->next];
        const int current = static_cast<int>(run_->next) + 1;
        const int total = static_cast<int>(run_->patches.size());
        if (!patch.NeedDelete()) {
            StartDownload(name, patch, current, total);
            return;
        }
        // On failure run_ is already reset, so the loop must not touch it again.
        if (!ApplyDeletion(name, patch)) return;
        ++run_->next;
        Notify([&](IUpdateListener& l) { l.OnPatchDownloadProgress(name, 1, current, total); });
    }
    FinishRun();
}

bool UpdateManager::ApplyDeletion(const std::string& name, const Patch& patch) {
    try {
        // This overload throws if the file cannot be removed, so the index records the deletion
        // after it has succeeded. A file that is already absent is no error.
        std::filesystem::remove(PatchName::PathIn(DownloadDir(), name));
        patchIndexLocal_->UpdatePatch(name, patch);
        patchIndexLocal_->WriteToFile();
        return true;
    } catch (const std::exception& e) {
        FailRun(e.what());
        return false;
    }
}

// The base address is a format string: argument 0 is the escaped name, argument 1 the patch
// version. An empty or malformed one gives nullopt, which StartDownload turns into a failed run.
std::optional<std::string> UpdateManager::DownloadUrl(const std::string& name, const Patch& patch) const {
    if (run_->baseUrl.empty()) return std::nullopt;
    try {
        const FormatArg arguments[] = {FormatArg(engine::io::UrlEscape::Escape(name)), FormatArg(patch.Version)};
        return CompositeFormat::Format(run_->baseUrl, arguments, engine::Culture::Invariant());
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void UpdateManager::StartDownload(const std::string& name, const Patch& patch, int current, int total) {
    const std::optional<std::string> url = DownloadUrl(name, patch);
    if (!url) {
        FailRun("The patch download address \"" + run_->baseUrl + "\" is no valid format");
        return;
    }
    if (!engine::io::ServiceAddress::IsAllowed(*url)) {
        FailRun("Not downloading \"" + *url + "\": it is no https address");
        return;
    }
    std::error_code ignored;
    engine::io::PrivateDirectory::Create(DownloadDir(), ignored);
    // The download gets a path of its own, so an installed file of that name stays untouched until
    // the MD5 has been compared.
    engine::io::WebRequestOptions options{.url = *url,
                                    .file = PatchName::DownloadPathIn(DownloadDir(), name),
                                    .maxBytes = DownloadLimit(patch),
                                    .secureOnly = engine::io::ServiceAddress::IsSecureOnly(*url)};
    engine::Handle<UpdateManager> self(this);
    Http::HttpManager::Send(
        std::move(options),
        [self, name, patch](const std::optional<std::string>& error, const Http::RequestPtr&) {
            if (UpdateManager* manager = self.Get()) manager->OnDownloaded(name, patch, error);
        },
        [self, name, current, total](float progress) {
            if (UpdateManager* manager = self.Get())
                manager->Notify([&](IUpdateListener& l) { l.OnPatchDownloadProgress(name, progress, current, total); });
        },
        -1);
}

void UpdateManager::OnDownloaded(const std::string& name, const Patch& patch, const std::optional<std::string>& error) {
    if (!run_) return;
    if (error) {
        // Whatever part of the file was written is left for the next Init to clear away.
        FailRun(*error);
        return;
    }
    try {
        InstallDownload(name, patch);
    } catch (const std::exception& e) {
        // Covers a wrong MD5 as well as a failure to write the index or to rename.
        RemoveLogged(PatchName::DownloadPathIn(DownloadDir(), name));
        FailRun(e.what());
        return;
    }
    ++run_->next;
    ContinueRun();
}

void UpdateManager::InstallDownload(const std::string& name, const Patch& patch) {
    const std::filesystem::path dir = DownloadDir();
    const std::filesystem::path downloaded = PatchName::DownloadPathIn(dir, name);
    const std::string md5 = Security::MD5Util::GetMD5ForFile(downloaded);
    if (!Security::MD5Util::EqualIgnoreCase(md5, patch.MD5))
        throw std::runtime_error("The download of the patch \"" + name + "\" has the MD5 " + md5 + ", not " + patch.MD5);
    // The index names the new file before it is in place: a start after a kill here finishes the move.
    patchIndexLocal_->UpdatePatch(name, patch);
    patchIndexLocal_->WriteToFile();
    // The rename replaces an existing file of that name, so an older version needs no separate
    // deletion.
    std::filesystem::rename(downloaded, PatchName::PathIn(dir, name));
}

void UpdateManager::FinishRun() {
    const std::int32_t patchVersion = run_->patchVersion;
    // Has to come after patchVersion is read and before CheckUpdate, which returns early while
    // run_ is set.
    run_.reset();
    // The version is stamped at the end of a run. An index written partway through a first run
    // does not carry it from here, and Init discards an index whose version differs.
    patchIndexLocal_->Version = VersionCode;
    patchIndexLocal_->PatchVersion = patchVersion;
    try {
        patchIndexLocal_->WriteToFile();
    } catch (const std::exception& e) {
        Notify([&](IUpdateListener& l) { l.OnPatchDownloadFail(e.what()); });
        return;
    }
    ResManager::Ins().ReadDownloadDir();
    Notify([](IUpdateListener& l) { l.OnPatchDownloadFinish(); });
    // With a maximum of 3, the first and second runs are followed by a new check, and the third
    // ends with the error.
    if (++rounds_ >= MAX_PATCH_ROUNDS) {
        Notify([](IUpdateListener& l) {
            l.OnError("The update service keeps offering patches: stopped after " + std::to_string(MAX_PATCH_ROUNDS) + " runs");
        });
        return;
    }
    CheckUpdate();
}

void UpdateManager::FailRun(const std::string& error) {
    // Cleared before the listener is told, so it may call GotoPatchUpdate again from the callback.
    // Patches applied before the failure stay recorded in the local index.
    run_.reset();
    Notify([&](IUpdateListener& l) { l.OnPatchDownloadFail(error); });
}

void UpdateManager::GoToMainUpdate() {
    if (!mainPakIndexFromServer_) return;
    const std::string& url = mainPakIndexFromServer_->URL;
    if (!url.starts_with("https://")) {
        UpdaterLog::LogError("Not opening the full package address \"" + url + "\": it is no https address");
        return;
    }
    engine::io::Browser::Open(url);
}

}  // namespace ZOdirid::Update
