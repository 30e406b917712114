#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "client/GameClient/AdsModule.h"
#include "client/GameClient/ClientConfig.h"
#include "client/GameClient/NativeModule.h"

namespace GameClient {

// The root of the client services, on the object "Client" kept across scene loads; made once by the
// client's menu stack before the first frame.
class Client : public engine::Behaviour {
public:
    static engine::Handle<Client> Ins() { return _ins; }
    // Makes the object "Client" with its component and stores it in Ins.
    static Client& Create();

    ClientConfig Config;
    NativeModule Native;
    AdsModule Ads;

protected:
    void OnDestroyed() override;

private:
    static void ResetIns() { _ins.Reset(); }

    inline static engine::Handle<Client> _ins;
};

}  // namespace GameClient

FK_TYPE_NAME(GameClient::Client, "GameClient.Client")
