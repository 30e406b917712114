/*
 * Numbers events from one atomic counter and passes each operation, with the event itself as the
 * key, to the event module of the running client. The client is looked up anew on each call, so a
 * registration stays with the client that took it.
 */
#include "client/GameClient/ClientEvent.h"

#include <atomic>

#include "client/GameClient/Client.h"
#include "client/GameClient/EventModule.h"

namespace GameClient {

namespace {

std::atomic<int>& Counter() {
    static std::atomic<int> counter{0};
    return counter;
}

EventModule* Events() {
    Client* client = Client::Ins().Get();
    return client ? &client->Event : nullptr;
}

}  // namespace

// A copy of an event keeps its number and so reaches the same listeners.
ClientEvent::ClientEvent() : id_(++Counter()) {}

void ClientEvent::Register(ClientEventListener listener) const {
    if (EventModule* events = Events()) events->Register(*this, std::move(listener));
}

void ClientEvent::Remove(const ClientEventListener& listener) const {
    if (EventModule* events = Events()) events->Remove(*this, listener);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* events = Events()) events->RemoveAll(*this);
}

void ClientEvent::Trigger(const ClientEventArgs& args) const {
    if (EventModule* events = Events()) events->Trigger(*this, args);
}

}  // namespace GameClient
