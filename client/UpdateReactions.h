#pragma once

#include <cstdint>
#include <string>

#include "data/update/IUpdateListener.h"

namespace UI {

// How the client's update listeners react to the patch update: they apply the patches a check
// finds and restart the game once the patched files have passed a check. Each listener class keeps
// its own time of the last passed check, shared by its instances.
class UpdateReactions : public ZOdirid::Update::IUpdateListener {
public:
    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
    void OnPatchDownloadFail(const std::string&) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}
    void OnError(const std::string& error) override;

protected:
    explicit UpdateReactions(std::int64_t& passUpdateTime) : passUpdateTime_(passUpdateTime) {}

    bool HasPassedCheck() const { return passUpdateTime_ != 0; }
    // Posts the update check with the client's data unless the last passed check is at most
    // ModMenu::UPDATE_CHECK_INTERVAL seconds old or lies in the future; without a check address it
    // logs that the check is skipped.
    void CheckUpdateIfDue();

private:
    std::int64_t& passUpdateTime_;
    bool hasPatch_ = false;
};

}  // namespace UI
