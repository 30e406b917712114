#pragma once

#include <cstdint>
#include <string>

#include "data/update/IUpdateListener.h"
#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

// A second update module beside UI::ModMenu, listening to the patch update in the same way: it
// applies the patches a check finds and restarts the game once they have passed a check. It runs a
// check only on resume, once one of its own checks has passed in this run.
class ModUpdate : public engine::Behaviour, public ZOdirid::Update::IUpdateListener {
public:
    // Nothing on pause; on resume, once a check has passed and the client has initialised the update
    // manager, checks again unless the last pass is at most 10800 seconds old or lies in the future.
    void CheckUpdateWhenPause(bool pauseStatus);
    // Unix seconds of the last check passed by any ModUpdate in this run; 0 until one passes.
    static std::int64_t PassUpdateTime() { return passUpdateTime; }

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

private:
    static void ResetPassUpdateTime();

    inline static std::int64_t passUpdateTime = 0;
    bool hasPatch_ = false;
};

FK_TYPE_NAME(ModUpdate, "ModUpdate")
