#pragma once

#include <string>

#include "client/GameClient/NotificationTime.h"

namespace GameClient {

// A local notification's texts and time.
struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

}  // namespace GameClient
