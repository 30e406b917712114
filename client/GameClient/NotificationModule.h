#pragma once

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The local notifications module. No host schedules notifications yet: it starts at once and its
// pause and resume hooks do nothing.
class NotificationModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}

    // Schedules the repeating notifications (on pause).
    void Register() {}
    // Clears the scheduled notifications (on resume).
    void Clean() {}
};

}  // namespace GameClient
