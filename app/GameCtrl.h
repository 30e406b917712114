#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"

class ModAd;
class ModLocalization;
class ModUpdate;

namespace Game_::GameModule {

// An alternative boot component, kept across scene loads, with a language module and an update
// module of its own on its object; the update module checks again when the game resumes.
class GameCtrl : public engine::Behaviour {
public:
    static engine::Handle<GameCtrl> Instance() { return instance; }
    // Nothing makes the ad facade yet.
    static ::ModAd* ModAd() { return nullptr; }

    bool IsInit() const { return isInit; }

protected:
    void OnCreate() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    engine::Routine InitGameModule();
    static engine::Routine LateInit();
    static void ResetStatics();

    inline static engine::Handle<GameCtrl> instance;
    inline static engine::Handle<ModLocalization> _modLocalization;
    inline static engine::Handle<::ModUpdate> _modUpdate;
    bool isInit = false;
};

}  // namespace Game_::GameModule

FK_TYPE_NAME(Game_::GameModule::GameCtrl, "_Game.GameModule.GameCtrl")
