#pragma once

#include <functional>

#include "client/GameClient/BaseModule.h"
#include "data/json/JObject.h"

namespace GameClient {

// The client module of the player's login. With the account service in use (the configuration's
// UseDorvi, or a stored account) the start logs in with the stored account and asks for the identity
// card when the account has none; otherwise login and the user centre are the host's.
class LoginModule final : public BaseModule {
public:
    using LoginCallback = std::function<void(const ZOdirid::Data::Json::JObjectPtr& result)>;

    // Calls done once: at once without the account service, else when the automatic login replies.
    void Init(std::function<void()> done) override;
    void Ready() override {}
    void Destroy() override {}

    // The account panels in login mode, or the host's login ({"autoVisitor": isAuto}).
    void Login(bool isAuto, LoginCallback cb);
    void OpenUserCenter();
    void Logout();

    // The current player's login data: the host's from its answer to the bridge's start, replaced
    // by the automatic login when the account service is in use; null when there is none.
    ZOdirid::Data::Json::JObjectPtr LoginData;
};

}  // namespace GameClient
