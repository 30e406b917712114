#include "client/GameClient/Client.h"

#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace GameClient {

Client& Client::Create() {
    engine::StaticReset::Register(&ResetIns);
    engine::SceneObject* object = engine::SceneObject::Create("Client");
    object->KeepAcrossLoads();
    Client* client = object->AddComponent<Client>();
    _ins = client;
    return *client;
}

void Client::OnDestroyed() {
    if (_ins.Get() == this) _ins.Reset();
}

}  // namespace GameClient
