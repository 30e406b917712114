#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameClient/BaseModule.h"
#include "client/GameClient/NotificationInfo.h"

namespace GameClient {

// Local notifications through the host: cleared when the client starts and at every resume, the
// daily repeating messages scheduled at every pause. The game adds no messages of its own.
class NotificationModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override;
    void Ready() override {}
    void Destroy() override {}

    // Clears what the host has scheduled.
    void Clean();
    // Schedules every repeating message, repeated daily.
    void Register();
    // Adds a daily repeating message; the same object at most once.
    void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
    // Schedules a message once.
    void Send(NotificationInfo& info);
    void Schedule(const std::string& title, const std::string& message, std::int64_t time, bool isRepeatDay);

    const std::vector<std::shared_ptr<NotificationInfo>>& RepeatDayMessage() const { return repeatDayMessage_; }

private:
    std::vector<std::shared_ptr<NotificationInfo>> repeatDayMessage_;
};

}  // namespace GameClient
