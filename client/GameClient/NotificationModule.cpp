/*
 * Passes notification texts and times to the host through the client's native module. Repeating
 * messages only collect in a list until Register schedules them, and without a client each request
 * is dropped silently.
 */
#include "client/GameClient/NotificationModule.h"

#include <algorithm>

#include "client/GameClient/Client.h"

namespace GameClient {

void NotificationModule::Init(std::function<void()> done) {
    Clean();
    done();
}

void NotificationModule::Clean() {
    if (Client* client = Client::Ins().Get()) client->Native.CleanNotification();
}

void NotificationModule::Register() {
    for (const std::shared_ptr<NotificationInfo>& info : repeatDayMessage_)
        Schedule(info->Title, info->Message, info->Time.ToTimeMillis(), true);
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
    // Compares pointers, not contents: two objects with equal texts are both kept. A null is
    // ignored, so Register can dereference each entry.
    if (!info || std::find(repeatDayMessage_.begin(), repeatDayMessage_.end(), info) != repeatDayMessage_.end()) return;
    repeatDayMessage_.push_back(info);
}

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time.ToTimeMillis(), false); }

void NotificationModule::Schedule(const std::string& title, const std::string& message, std::int64_t time, bool isRepeatDay) {
    if (Client* client = Client::Ins().Get()) client->Native.LocalNotification(title, message, time, isRepeatDay);
}

}  // namespace GameClient
