#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

class ScriptedHost;

// An analytics event as the host received it: the event's name and its parameters in order
// (texts stay texts, numbers arrive as doubles).
struct ReportedEvent {
    std::string id;
    std::vector<std::pair<std::string, std::variant<std::string, double>>> params;

    // A parameter's value as text (a whole number without a fraction); empty when it is missing.
    std::string Param(const std::string& name) const;
};

// Every "reportEvent" that reached the running engine's host (the desktop host or a scripted one),
// oldest first.
std::vector<ReportedEvent> ReportedEvents();
// The last reported event with this name, if any.
std::optional<ReportedEvent> LastReported(const std::string& id);

// The client started as the game starts it (created, then its modules one after another until it
// counts as initialised), on a new scripted host or on the engine's desktop host.
class StartedClient {
public:
    enum class On { DesktopHost, ScriptedHost };
    explicit StartedClient(engine::Engine& engine, On host = On::DesktopHost);

    // The scripted host the client runs on; null on the desktop host.
    ScriptedHost* Scripted() const { return scripted_; }

private:
    ScriptedHost* scripted_ = nullptr;
};

}  // namespace testing_support
