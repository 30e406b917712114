#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"

namespace UI {

// Loads the data modules found under it once, then saves them every 120 seconds of scaled time,
// when the application is paused and when it quits. Saving does nothing until every module has
// loaded; a module whose Load throws stops the loading, so nothing is saved during that run.
class ModController : public Singleton<ModController> {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Loads every module in order, logs "ModLoadFinsh" and starts the periodic save.
    void LoadAllMod();
    // Saves every module in order, once they have all been loaded.
    void SaveAllMod();
    // Runs cb every `time` seconds of scaled time, without end (it ends with its component).
    static engine::Routine DoLoopTask(engine::Delegate<void()> cb, float time);

protected:
    // Collects the modules on its own object and its active descendants, in hierarchy order.
    void OnCreate() override;
    void OnApplicationPause(bool pause) override;
    void OnQuit() override;

private:
    std::vector<engine::Handle<IMod>> _mods;
    bool _isLoad = false;
};

}  // namespace UI

FK_TYPE_NAME(UI::ModController, "UI.ModController")
