/*
 * Starts the game client inside a test and reads back the analytics calls its host has recorded.
 * The constructor installs a scripted host first when asked, reuses or creates the client,
 * initialises it and steps frames until it counts as started. The event readers query whichever
 * host is current at the time of the call, so they serve both kinds of host.
 */
#include "support/StartedClient.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "client/GameClient/Client.h"
#include "engine/platform/DesktopHost.h"
#include "support/ScriptedHost.h"

namespace testing_support {
namespace {

using engine::platform::HostMap;
using engine::platform::HostValue;

// Fewer than two arguments give a blank event; with two, an argument of another type makes
// std::get throw.
ReportedEvent FromArgs(const std::vector<HostValue>& args) {
    ReportedEvent event;
    if (args.size() < 2) return event;
    event.id = std::get<std::string>(args[0]);
    event.params = std::get<HostMap>(args[1]).entries;
    return event;
}

}  // namespace

std::string ReportedEvent::Param(const std::string& name) const {
    for (const auto& [key, value] : params) {
        if (key != name) continue;
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        // A whole value goes through long long, so 3.0 reads "3", while 2.5 reads "2.500000".
        const double number = std::get<double>(value);
        if (number == std::floor(number)) return std::to_string(static_cast<long long>(number));
        return std::to_string(number);
    }
    return {};
}

std::vector<ReportedEvent> ReportedEvents() {
    std::vector<ReportedEvent> events;
    // A host of neither type yields an empty list.
    engine::platform::Host& host = engine::platform::Host::Current();
    if (auto* scripted = dynamic_cast<ScriptedHost*>(&host)) {
        for (const auto& call : scripted->CallsOf("reportEvent")) events.push_back(FromArgs(call.args));
    } else if (auto* desktop = dynamic_cast<engine::platform::DesktopHost*>(&host)) {
        for (const auto& recorded : desktop->Recordings())
            if (recorded.method == "reportEvent") events.push_back(FromArgs(recorded.args));
    }
    return events;
}

std::optional<ReportedEvent> LastReported(const std::string& id) {
    const std::vector<ReportedEvent> events = ReportedEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->id == id) return *it;
    return std::nullopt;
}

StartedClient::StartedClient(engine::Engine& engine, On host) {
    // The host has to be in place before Init, so that the client's start-up calls reach it.
    if (host == On::ScriptedHost) scripted_ = &ScriptedHost::Install();
    GameClient::Client& client = GameClient::Client::Ins() ? *GameClient::Client::Ins() : GameClient::Client::Create();
    client.Init({});
    // The host's "init" reply is drained at the next frame and handled one frame later.
    for (int frame = 0; frame < 3 && !client.Inited; ++frame) engine.Step(0.0f);
    EXPECT_TRUE(client.Inited) << "the client did not start";
}

}  // namespace testing_support
