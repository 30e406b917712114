#include "client/GameClient/Client.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace GameClient {

Client& Client::Create() {
    engine::StaticReset::Register(&ResetIns);
    engine::SceneObject* object = engine::SceneObject::Create("Client");
    object->KeepAcrossLoads();
    Client* client = object->AddComponent<Client>();
    // Loaded here too: a scene build may hold the creation hooks back, and Init needs it at once.
    client->LoadConfig();
    ins_ = client;
    return *client;
}

bool Client::IsInited() {
    const Client* client = Ins().Get();
    return client && client->Inited;
}

void Client::OnCreate() { LoadConfig(); }

void Client::LoadConfig() {
    if (std::exchange(configLoaded_, true)) return;
    Config.Set(*ClientConfig::LoadAsset());
}

void Client::Init(std::function<void()> cb) {
    engine::Log::Info("客户端开始初始化");
    cb_ = std::move(cb);
    modList.clear();
    AddModule(Native);
    AddModule(Event);
    AddModule(Ads);
    AddModule(Analytcs);
    AddModule(Login);
    AddModule(Notification);
    AddModule(WordFilter);
    StartModule(0);
}

void Client::StartModule(std::size_t index) {
    if (index == modList.size()) {
        Finish();
        return;
    }
    starting_ = index;
    engine::Handle<Client> self(this);
    modList[index]->Init([self, index] {
        Client* client = self.Get();
        if (client && client->starting_ == index) client->StartModule(index + 1);
    });
}

void Client::Finish() {
    // Past every module: a late second done of the last one starts nothing again.
    starting_ = modList.size();
    for (BaseModule* module : modList) module->Ready();
    engine::Log::Info("客户端初始化结束");
    if (cb_) cb_();
    Inited = true;
}

void Client::RestartGame() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects()) root->Destroy();
    Client* old = Ins().Get();
    std::function<void()> cb = old ? old->cb_ : nullptr;
    if (old) old->Owner().Destroy();
    // The new client stands before "Lobby" is built, so its screens always find one.
    Create().Init(std::move(cb));
    engine::SceneManager::LoadScene("Lobby");
}

void Client::OnApplicationPause(bool paused) {
    if (!IsInited() || Ins().Get() != this) return;
    if (paused) {
        Notification.Register();
    } else {
        Notification.Clean();
    }
}

void Client::OnDestroyed() {
    for (BaseModule* module : modList) module->Destroy();
    if (ins_.Get() == this) ins_.Reset();
    // Its configuration leaves the platform service's notification now, not when the memory goes.
    Config.Unsubscribe();
}

}  // namespace GameClient
