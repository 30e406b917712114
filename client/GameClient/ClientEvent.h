#pragma once

#include <any>
#include <vector>

#include "engine/core/Delegate.h"

namespace GameClient {

class ClientEvent;
using ClientEventArgs = std::vector<std::any>;
using ClientEventListener = engine::Delegate<void(const ClientEvent&, const ClientEventArgs&)>;

// A key of the client's event bus. Each event made takes the next number of a process-wide count
// (the first is 1). Its operations go to the event module of the running client and do nothing
// while there is none.
class ClientEvent {
public:
    ClientEvent();

    int ID() const { return id_; }

    void Register(ClientEventListener listener) const;
    void Remove(const ClientEventListener& listener) const;
    void RemoveAll() const;
    void Trigger(const ClientEventArgs& args) const;

private:
    int id_;
};

}  // namespace GameClient
