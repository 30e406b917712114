#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/GameClient/AdsModule.h"
#include "client/GameClient/AnalytcsModule.h"
#include "client/GameClient/BaseModule.h"
#include "client/GameClient/ClientConfig.h"
#include "client/GameClient/EventModule.h"
#include "client/GameClient/LoginModule.h"
#include "client/GameClient/NativeModule.h"
#include "client/GameClient/NotificationModule.h"
#include "client/GameClient/WordFilterModule.h"
#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"

namespace GameClient {

// The root of the client services, on the object "Client" kept across scene loads: it owns the
// configuration and seven service modules, starts the modules strictly one after another, then
// runs its start callback (the update check) and counts as initialised.
class Client final : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // The one client; null before Create and once its object is destroyed.
    static engine::Handle<Client> Ins() { return ins_; }
    // Makes the object "Client" (kept across loads) with its configuration loaded.
    static Client& Create();
    // Whether a client exists and its start has ended.
    static bool IsInited();
    // Starts the game afresh on patched files: the loaded scenes' roots and this client go, a new
    // client starts (with the same start callback) and "Lobby" loads.
    static void RestartGame();

    // Creates the modules and starts them in order; after the last one, readies them all, logs,
    // runs cb and only then counts as initialised.
    void Init(std::function<void()> cb);

    bool Inited = false;
    ClientConfig Config;
    NativeModule Native;
    EventModule Event;
    AdsModule Ads;
    AnalytcsModule Analytcs;
    LoginModule Login;
    NotificationModule Notification;
    WordFilterModule WordFilter;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    // The modules live in the client's fields; the list gives their start order.
    void AddModule(BaseModule& field) { modList.push_back(&field); }
    void LoadConfig();
    bool configLoaded_ = false;
    void StartModule(std::size_t index);
    void Finish();

    static void ResetIns() { ins_.Reset(); }

    inline static engine::Handle<Client> ins_;

    std::vector<BaseModule*> modList;
    std::function<void()> cb_;
    // The module whose done the start waits for; a second done of it changes nothing.
    std::size_t starting_ = 0;
};

}  // namespace GameClient

FK_TYPE_NAME(GameClient::Client, "GameClient.Client")
