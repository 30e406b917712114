#pragma once

#include <cstdint>
#include <string>

#include "data/json/JObject.h"
#include "data/update/PatchMap.h"

namespace ZOdirid::Update {

// A set of patches: the one the service publishes for an application version, or the applied state
// that the local index file remembers.
class PatchIndex {
public:
    static constexpr std::string_view DEFAULT_PATCH_BASE_URL = "https://patch.invalid/PatchDownload/{0}-{1}";
    static constexpr std::string_view DEFAULT_PATCH_INFO = "默认补丁包更新公告";

    // The empty index of no version.
    PatchIndex() = default;
    // From a reply or the index file: "Version" (versionCode when missing), "PatchVersion" (0),
    // "Info" (empty), "URL" (empty), "Patches" (none when missing or no object).
    PatchIndex(const Data::Json::JObject& data, std::int32_t versionCode);

    std::int32_t Version = -1;
    std::int32_t PatchVersion = 0;
    std::string PatchBaseURL = std::string(DEFAULT_PATCH_BASE_URL);  // {0}: patch name, {1}: its version
    std::string PatchInfo = std::string(DEFAULT_PATCH_INFO);          // notice for the player

    const PatchMap& Patches() const { return patches_; }
    // Sum of the sizes of the patches that are not deletions.
    float TotalPatchSize() const { return totalPatchSize_; }
    float CalcTotalSize() const;
    void SetNewPatches(PatchMap patches);
    // Sets or adds the patch of that name.
    void UpdatePatch(const std::string& name, const Patch& patch);

    // {"Version", "PatchVersion", "PatchBaseURL", "Patches"}: what the index file holds.
    Data::Json::JObjectPtr ToJObject() const;
    // Replaces the index file whole, enciphered (written beside it first, then renamed over it).
    void WriteToFile() const;

    // The patches whose file in the download directory is not as recorded: missing or with another
    // digest, or present although deleted.
    PatchMap VerifyPatches() const;
    // The server's patches, in its order, that are to be applied over the local state: new ones,
    // ones deleted locally, and ones of a higher version than the local entry.
    static PatchMap FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

private:
    PatchMap patches_;
    float totalPatchSize_ = 0;
};

}  // namespace ZOdirid::Update
