#pragma once

#include <string>

namespace ZOdirid::Update {

// Receives the results of the patch update, on the main thread. The listener must be an engine
// object (a component), so that the update manager can tell when it is gone.
class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;

    // The check passed: no update is due and the local files match the index.
    virtual void OnPassUpdate() = 0;
    // A new full package exists; info is its notice.
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    // Patches are to be applied; info is the notice, size their total size.
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    // Progress (0 ... 1) of the current patch, its place (from 1) and the number of patches.
    virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                         int totalPatch) = 0;
    // A download failed; the run stops.
    virtual void OnPatchDownloadFail(const std::string& error) = 0;
    // Every patch of the run has been applied.
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    // The local files do not match the index.
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    // The check failed: the transport's error, the service's error text, or a reply that cannot be used.
    virtual void OnError(const std::string& error) = 0;
};

}  // namespace ZOdirid::Update
