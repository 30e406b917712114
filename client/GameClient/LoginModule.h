#pragma once

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The account login module. No account service is wired in yet: it starts at once.
class LoginModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace GameClient
