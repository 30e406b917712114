#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/json/JObject.h"
#include "engine/core/MulticastDelegate.h"

namespace GameClient {

using NativeHandler = std::function<void(const ZOdirid::Data::Json::JObjectPtr& content)>;

// The bridge's tables: handlers of replies by callback id, and of the host's named events.
class NativeDelegate {
public:
    using EventHandler = engine::Delegate<void(const ZOdirid::Data::Json::JObjectPtr&)>;

    // The id the host answers under; -1 (and nothing stored) for no handler. Ids count up through the
    // whole run and are never reused.
    int WrapCallback(NativeHandler handler);
    // Takes the handler out at once; it runs with the parsed content one frame later on the client
    // object. An id without handler is ignored.
    void OnCallback(int id, const std::string& content);
    // Runs the event's handlers at once, in registration order; an event without handlers is ignored.
    void OnEvent(const std::string& evt, const std::string& content);
    void RegisterEvent(const std::string& evt, EventHandler handler);
    void RemoveEvent(const std::string& evt, const EventHandler& handler);

    std::size_t PendingCallbacks() const { return cbList.size(); }

private:
    std::map<std::string, engine::MulticastDelegate<void(const ZOdirid::Data::Json::JObjectPtr&)>> evtList;
    std::map<int, NativeHandler> cbList;
};

}  // namespace GameClient
