#pragma once

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The analytics module. Nothing reports to the platform service yet: it starts at once.
class AnalytcsModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace GameClient
