#pragma once

#include <cstdint>
#include <string>

#include "data/json/FieldVisitor.h"
#include "client/UpdateReactions.h"
#include "engine/core/Settings.h"
#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

namespace UI {

// Until the client configuration and the device data exist, what the update check sends comes from
// these settings. An empty check address means there is no update service: the check is skipped.
extern const engine::Setting<std::string> kCheckUpdateUrlSetting;
extern const engine::Setting<std::int32_t> kVersionCodeSetting;
extern const engine::Setting<std::string> kAppIdSetting;
extern const engine::Setting<std::string> kPkgTypeSetting;
extern const engine::Setting<std::string> kUdidSetting;

// The screen stack of start-up and client dialogs, which also starts the client services and listens to the patch update: it
// applies the patches the check finds and restarts the game once they have passed a check.
class ModMenu : public VUI::UIMod<ModMenu>, public UpdateReactions {
public:
    ModMenu();

    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Seconds a passed check holds: no check runs again before they are over.
    static constexpr std::int64_t UPDATE_CHECK_INTERVAL = 10800;

    // Starts the client services and returns at once: the update manager gets the version code,
    // then the update check runs (under the interval rule).
    void OnInit();
    // How often OnInit has run.
    int InitCount() const { return initCount_; }
    // Checks for updates unless the last passed check is at most UPDATE_CHECK_INTERVAL seconds old
    // or lies in the future.
    void CheckUpdateIfNeed();
    // Unix seconds of the last passed check of this run; 0 until one passes.
    static std::int64_t PassUpdateTime();

protected:
    // On resume, once a check has passed, checks again under the interval rule.
    void OnApplicationPause(bool paused) override;

private:
    int initCount_ = 0;
    bool clientInited_ = false;
};

}  // namespace UI

FK_TYPE_NAME(UI::ModMenu, "UI.ModMenu")
