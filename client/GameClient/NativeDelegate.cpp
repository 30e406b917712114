#include "client/GameClient/NativeDelegate.h"

#include <atomic>
#include <utility>

#include "client/GameClient/Client.h"
#include "engine/core/Routine.h"

namespace GameClient {

namespace {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;

// Process-wide, not per delegate: after a restart a late reply for the old client must not run a
// handler of the new one.
std::atomic<int>& cbID() {
    static std::atomic<int> id{0};
    return id;
}

// The content as an object, or none when it is not one.
JObjectPtr ParseContent(const std::string& content) { return JObject::OptParse(content, nullptr); }

engine::Routine RunNextFrame(NativeHandler handler, JObjectPtr content) {
    co_await engine::NextFrame();
    handler(content);
}

}  // namespace

int NativeDelegate::WrapCallback(NativeHandler handler) {
    if (!handler) return -1;
    const int id = ++cbID();
    cbList.emplace(id, std::move(handler));
    return id;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
    const auto found = cbList.find(id);
    if (found == cbList.end()) return;
    NativeHandler handler = std::move(found->second);
    cbList.erase(found);
    if (Client* client = Client::Ins().Get()) client->StartRoutine(RunNextFrame(std::move(handler), ParseContent(content)));
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    const auto found = evtList.find(evt);
    if (found == evtList.end()) return;
    const auto handlers = found->second;
    handlers.Invoke(ParseContent(content));
}

void NativeDelegate::RegisterEvent(const std::string& evt, EventHandler handler) { evtList[evt].Add(std::move(handler)); }

void NativeDelegate::RemoveEvent(const std::string& evt, const EventHandler& handler) {
    const auto found = evtList.find(evt);
    if (found != evtList.end()) found->second.Remove(handler);
}

}  // namespace GameClient
