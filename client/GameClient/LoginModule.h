#pragma once

#include "client/GameClient/BaseModule.h"
#include "data/json/JObject.h"

namespace GameClient {

// The account login module. No account service is wired in yet: it starts at once.
class LoginModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}

    // The host's login data from its answer to the bridge's start; null when it sent none.
    ZOdirid::Data::Json::JObjectPtr LoginData;
};

}  // namespace GameClient
