#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::platform {

// The object through which the host calls the game back. Its calls may come on any thread; the
// game's proxy hands them to the main thread through Host::Post.
class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;
    virtual void onCallback(int id, const std::string& content) = 0;
    virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// A host hash map: keys are texts, values texts or doubles, in the order put.
struct HostMap {
    std::size_t capacity = 0;
    std::vector<std::pair<std::string, std::variant<std::string, double>>> entries;
};

using HostValue = std::variant<std::string, std::int32_t, std::int64_t, bool, HostMap, std::shared_ptr<HostCallbacks>>;
// What a host function returns: nothing, a text or a boolean.
using HostResult = std::variant<std::monostate, std::string, bool>;

// The host layer the game runs in (on Android, the application around the game): numbered
// functions resolved to method names, called with host values. On this machine the desktop host
// serves unless another is set.
class Host {
public:
    virtual ~Host() = default;
    // The host's method name of a function id; empty when it has none.
    virtual std::string GetFunc(int id) = 0;
    virtual HostResult Call(const std::string& method, const std::vector<HostValue>& args) = 0;
    // Runs at the start of every frame on the main thread, after the queued work.
    virtual void Poll() {}

    // The running engine's host: the one set, else a desktop host made on first use.
    static Host& Current();
    static void Set(std::unique_ptr<Host> host);

    // Queues work for the main thread, from any thread; the engine runs it in order at the start of
    // its next frame.
    static void Post(std::function<void()> work);
};

}  // namespace engine::platform
