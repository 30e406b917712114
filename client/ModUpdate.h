#pragma once

#include <cstdint>

#include "client/UpdateReactions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "framework/BrakelModule.h"

// A second update module beside UI::ModMenu, a framework module listening to the patch update in
// the same way: it applies the patches a check finds and restarts the game once they have passed a
// check. Its start makes and starts the client itself; it checks again only on resume, once one of
// its own checks has passed in this run.
class ModUpdate : public engine::Behaviour, public UI::UpdateReactions, public Brakel::BrakelModule {
public:
    ModUpdate();

    // Makes the client, starts it (the update check follows its modules) and, once it is
    // initialised, logs "ModUpdate And Client Init Finish".
    engine::Routine OnInit() override;
    void OnUpdate(float, float) override {}
    void Shutdown() override {}

    // Nothing on pause; on resume, once a check has passed and the client is initialised, checks
    // again unless the last pass is at most 10800 seconds old or lies in the future.
    void CheckUpdateWhenPause(bool pauseStatus);
    // Unix seconds of the last check passed by any ModUpdate in this run; 0 until one passes.
    static std::int64_t PassUpdateTime();
};

FK_TYPE_NAME(ModUpdate, "ModUpdate")
