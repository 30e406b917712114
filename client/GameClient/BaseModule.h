#pragma once

#include <functional>

namespace GameClient {

// A service module of the client. The client starts its modules one after another, then readies
// them all in the same order, and destroys them with itself.
class BaseModule {
public:
    virtual ~BaseModule() = default;
    // Starts the module; `done` is called once, when the next module may start (at once or later).
    virtual void Init(std::function<void()> done) = 0;
    // Runs on every module, in start order, once all of them have started.
    virtual void Ready() = 0;
    // Runs when the client object is destroyed.
    virtual void Destroy() = 0;
};

}  // namespace GameClient
