/*
 * Holds a set of patches with its cached total size, saves it as the enciphered index file, and
 * compares it with the disk or with another index. Changes to the set go through SetNewPatches or
 * UpdatePatch, which keep the total in step. VerifyPatches checks the recorded state against the
 * download directory, while FilterUpdatePatch compares two indexes by name and version without
 * touching files.
 */
#include "data/update/PatchIndex.h"

#include <filesystem>
#include <system_error>

#include "data/security/DESFileUtil.h"
#include "data/security/MD5Util.h"
#include "data/update/PatchName.h"
#include "data/update/UpdateManager.h"
#include "engine/io/PrivateDirectory.h"

namespace ZOdirid::Update {

using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;

PatchIndex::PatchIndex(const JObject& data, std::int32_t versionCode)
    : Version(data["Version"]->OptInt(versionCode)),
      PatchVersion(data["PatchVersion"]->OptInt(0)),
      PatchBaseURL(data["URL"]->OptString("")),
      PatchInfo(data["Info"]->OptString("")) {
    const JObjectPtr patches = data["Patches"]->GetObject();
    // Goes through the setter so that the total size is computed for a loaded set too.
    SetNewPatches(patches ? Patch::CreateDicFromJObj(*patches) : PatchMap());
}

float PatchIndex::CalcTotalSize() const {
    float total = 0;
    // Deletions download nothing, so their size is left out: sizes 3 and 2 plus a deletion of size
    // 4 give 5.
    for (const auto& [name, patch] : patches_)
        if (!patch.NeedDelete()) total += patch.Size;
    return total;
}

void PatchIndex::SetNewPatches(PatchMap patches) {
    patches_ = std::move(patches);
    totalPatchSize_ = CalcTotalSize();
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) {
    patches_.Set(name, patch);
    // Summed afresh because the call may replace an entry whose old size was already counted, or
    // turn it into a deletion.
    totalPatchSize_ = CalcTotalSize();
}

JObjectPtr PatchIndex::ToJObject() const {
    auto data = std::make_shared<JObject>();
    data->Set("Version", JToken::Create(Version));
    data->Set("PatchVersion", JToken::Create(PatchVersion));
    data->Set("PatchBaseURL", JToken::Create(PatchBaseURL));
    data->Set("Patches", Patch::DicToJObj(patches_));
    return data;
}

void PatchIndex::WriteToFile() const {
    const std::filesystem::path file = UpdateManager::Full_Index_File_Path();
    // The directory has to be there before the write, which puts its temporary file beside the
    // index.
    engine::io::PrivateDirectory::Create(file.parent_path());
    Security::DESFileUtil::DefaultWrite(file, ToJObject()->ToString());
}

PatchMap PatchIndex::VerifyPatches() const {
    PatchMap failing;
    for (const auto& [name, patch] : patches_) {
        // PathIn throws std::invalid_argument for a name that is not plain, and that is not caught
        // here.
        const std::filesystem::path file = PatchName::PathIn(UpdateManager::DownloadDir(), name);
        std::error_code error;
        const bool exists = std::filesystem::is_regular_file(file, error);
        // The answer for a deletion: the entry is as recorded when no regular file has the name.
        // Other patches overwrite it below.
        bool matches = !exists;
        if (!patch.NeedDelete()) {
            try {
                // Existence is tested first, so a missing file is not hashed. Case is ignored
                // because a recorded digest may use upper-case digits.
                matches = exists && Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(file), patch.MD5);
            } catch (const std::filesystem::filesystem_error&) {
                // A file that cannot be read counts as failing, and the remaining patches are
                // still checked.
                matches = false;
            }
        }
        if (!matches) failing.Set(name, patch);
    }
    return failing;
}

PatchMap PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    PatchMap wanted;
    for (const auto& [name, patch] : server.patches_) {
        const Patch* applied = local.patches_.Find(name);
        // With version 3 applied locally, a server version of 3 is skipped and 4 is taken. Names
        // known only to the local index are not reported.
        if (!applied || applied->NeedDelete() || applied->Version < patch.Version) wanted.Set(name, patch);
    }
    return wanted;
}

}  // namespace ZOdirid::Update
