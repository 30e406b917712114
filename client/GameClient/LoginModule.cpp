/*
 * Routes login, logout and the user centre either to the account service or to the host, by the
 * configuration's UseDorvi. Init settles that flag and must run before the other calls can rely on
 * it. Logout goes to the host in both cases.
 */
#include "client/GameClient/LoginModule.h"

#include <memory>
#include <utility>

#include "client/GameClient/Client.h"
#include "client/GameClient/RAZavoLogin.h"
#include "client/UI/RAZavoUI.h"

namespace GameClient {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;
using ZOdirid::Data::Json::JToken;

void LoginModule::Init(std::function<void()> done) {
    const engine::Handle<Client> owner = Client::Ins();
    Client* client = owner.Get();
    if (!client) return done();
    // The host may announce a logout; nothing follows from it.
    client->Native.RegisterEvent("User.Logout", NativeDelegate::EventHandler::FromCallable([](const JObjectPtr&) {}));
    ClientConfig& config = client->Config;
    // A stored account switches the service on in the shared configuration, so later calls to
    // Login and OpenUserCenter take that branch too.
    if (!config.UseDorvi && !RAZavoLogin::Username().empty()) config.UseDorvi = true;
    if (!config.UseDorvi) return done();
    RAZavoLogin::SetAppID(config.DorviAppID);
    RAZavoLogin::AutoLogin([owner, done = std::move(done)](const JObjectPtr& result) {
        // The reply comes later, so the handle is asked again; if the client is gone, done is not
        // called.
        Client* started = owner.Get();
        if (!started) return;
        // Stored before done, so that whatever done starts already finds the login data.
        started->Login.LoginData = result;
        done();
        if (result && !RAZavoLogin::isBindCard) UI::RAZavoUI::Show(started->Config.DorviAppID, nullptr, true);
    });
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
    Client* client = Client::Ins().Get();
    if (!client) return;
    if (client->Config.UseDorvi) return UI::RAZavoUI::Show(client->Config.DorviAppID, std::move(cb), false);
    auto ext = std::make_shared<JObject>();
    ext->Set("autoVisitor", JToken::Create(isAuto));
    client->Native.Login(ext, std::move(cb));
}

void LoginModule::OpenUserCenter() {
    Client* client = Client::Ins().Get();
    if (!client) return;
    if (!client->Config.UseDorvi) return client->Native.OpenUserCenter();
    RAZavoLogin::SetAppID(client->Config.DorviAppID);
    RAZavoLogin::OpenUserCenter();
}

void LoginModule::Logout() {
    if (Client* client = Client::Ins().Get()) client->Native.Logout();
}

}  // namespace GameClient
