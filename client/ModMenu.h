#pragma once

#include <cstdint>
#include <string>

#include "data/json/FieldVisitor.h"
#include "client/UpdateReactions.h"
#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

namespace UI {

// The screen stack of start-up and client dialogs, which also starts the client services and listens to the patch update: it
// applies the patches the check finds and restarts the game once they have passed a check.
class ModMenu : public VUI::UIMod<ModMenu>, public UpdateReactions {
public:
    ModMenu();

    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Seconds a passed check holds: no check runs again before they are over.
    static constexpr std::int64_t UPDATE_CHECK_INTERVAL = 10800;

    // Makes the client, gives the update manager the configuration's version code and starts the
    // client; once its modules have started, the update check runs (under the interval rule).
    void OnInit();
    // How often OnInit has run.
    int InitCount() const { return initCount_; }
    // Checks for updates unless the last passed check is at most UPDATE_CHECK_INTERVAL seconds old
    // or lies in the future.
    void CheckUpdateIfNeed();
    // Unix seconds of the last passed check of this run; 0 until one passes.
    static std::int64_t PassUpdateTime();

protected:
    // On resume, once a check has passed and the client is initialised, checks again under the
    // interval rule.
    void OnApplicationPause(bool paused) override;

private:
    int initCount_ = 0;
};

}  // namespace UI

FK_TYPE_NAME(UI::ModMenu, "UI.ModMenu")
