/*
 * Keeps one listener list per event number and runs it on a trigger. Registering creates the list
 * on first use; removing a single listener leaves the entry in the map, even if empty, while
 * RemoveAll erases it.
 */
#include "client/GameClient/EventModule.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace GameClient {

void EventModule::Register(const ClientEvent& evt, ClientEventListener listener) { evtMap[evt.ID()].Add(std::move(listener)); }

void EventModule::Remove(const ClientEvent& evt, const ClientEventListener& listener) {
    const auto found = evtMap.find(evt.ID());
    if (found != evtMap.end()) found->second.Remove(listener);
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID()); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const ClientEventArgs& args) {
    const auto found = evtMap.find(evt.ID());
    if (found == evtMap.end()) return;
    // A copy: a listener may change the registrations while the trigger runs.
    const Listeners listeners = found->second;
    try {
        // Runs on the copy, because a listener calling RemoveAll would otherwise destroy the list
        // being run.
        listeners.Invoke(evt, args);
    } catch (const std::exception& e) {
        engine::Log::Error("The client event " + std::to_string(evt.ID()) + " failed: " + e.what());
    }
}

}  // namespace GameClient
