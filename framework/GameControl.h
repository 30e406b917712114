#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/IFsmManager.h"
#include "engine/core/TypeNames.h"

class MessengerHelper;
class DataController;
class GlobalData;
class ModLocalization;
namespace UI {
class ModMenu;
}

// The boot component. At creation it has the configuration tables read and the player state made;
// before the first frame it starts the client, makes the game's one state-machine manager and loads
// "Lobby"; every frame it updates the manager with the frame's scaled and unscaled seconds; at quit
// it shuts the manager down.
class GameControl : public engine::Behaviour {
public:
    // The fields a layout file can set: the five references below.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    // The boot component once it has started, else null.
    static engine::Handle<GameControl> Instance();
    // The manager made at the boot component's start, else null.
    static Brakel::Fsm::IFsmManager* FsmManager();

    // Set by the boot scene's layout.
    engine::Handle<MessengerHelper> MessengerHelper_;
    engine::Handle<DataController> DataController_;
    engine::Handle<GlobalData> GlobalData_;
    engine::Handle<UI::ModMenu> ModMenu_;
    engine::Handle<ModLocalization> ModLocalization_;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
};

FK_TYPE_NAME(GameControl, "GameControl")
