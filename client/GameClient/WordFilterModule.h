#pragma once

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The word filter module. No word list is loaded yet: it starts at once.
class WordFilterModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace GameClient
