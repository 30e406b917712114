#pragma once

#include <map>

#include "client/GameClient/BaseModule.h"
#include "client/GameClient/ClientEvent.h"
#include "engine/core/MulticastDelegate.h"

namespace GameClient {

// The client's small event bus: listeners by event, run in the order registered.
class EventModule final : public BaseModule {
public:
    using Listeners = engine::MulticastDelegate<void(const ClientEvent&, const ClientEventArgs&)>;

    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}

    // A listener registered twice runs twice.
    void Register(const ClientEvent& evt, ClientEventListener listener);
    // Removes one registration; an event without listeners is left alone.
    void Remove(const ClientEvent& evt, const ClientEventListener& listener);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    // Runs the event's listeners; one that throws is logged and ends this trigger.
    void Trigger(const ClientEvent& evt, const ClientEventArgs& args);

private:
    std::map<int, Listeners> evtMap;
};

}  // namespace GameClient
