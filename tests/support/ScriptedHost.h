#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DesktopHost.h"
#include "engine/platform/Host.h"

namespace testing_support {

// A host whose answers a test sets: function names resolve like the desktop host's unless a test
// takes one away, calls are recorded, results come from a table, and replies are sent when the test
// says, from the main thread or another one. "init" is answered with the reply set for it, if any.
class ScriptedHost final : public engine::platform::Host {
public:
    struct HostCall {
        std::string method;
        std::vector<engine::platform::HostValue> args;
    };

    // A new scripted host as the running engine's host (set it before the client starts).
    static ScriptedHost& Install() {
        auto host = std::make_unique<ScriptedHost>();
        ScriptedHost& installed = *host;
        engine::platform::Host::Set(std::move(host));
        return installed;
    }

    std::string GetFunc(int id) override {
        if (unresolved.count(id)) return {};
        return names_.GetFunc(id);
    }
    engine::platform::HostResult Call(const std::string& method, const std::vector<engine::platform::HostValue>& args) override {
        calls.push_back({method, args});
        if (method == "setCallback" && !args.empty())
            if (const auto* proxy = std::get_if<std::shared_ptr<engine::platform::HostCallbacks>>(&args[0])) callbacks = *proxy;
        if (method == "init" && initReply && !args.empty()) Reply(std::get<std::int32_t>(args[0]), *initReply);
        const auto found = results.find(method);
        return found == results.end() ? engine::platform::HostResult{} : found->second;
    }

    // The host answering a callback id, as it would from its own thread.
    void Reply(int id, const std::string& content) const { callbacks->onCallback(id, content); }
    void ReplyFromThread(int id, const std::string& content) const {
        std::thread([this, id, content] { callbacks->onCallback(id, content); }).join();
    }
    void SendEvent(const std::string& evt, const std::string& content) const { callbacks->onEvent(evt, content); }
    void SendEventFromThread(const std::string& evt, const std::string& content) const {
        std::thread([this, evt, content] { callbacks->onEvent(evt, content); }).join();
    }

    // Ads: whether the host has a video ready, and its replies to an ad request of method
    // ("showVideoAds" or "showInterAds"), the last one unless an index is given. A finish without a
    // status carries no "Status". Replies reach their handlers two frames later.
    void SetVideoReady(bool ready) { results["isVideoAdsReady"] = ready; }
    std::size_t AdRequests(const std::string& method) const { return CallsOf(method).size(); }
    // The placement of the last request of method.
    std::string LastAdPlacement(const std::string& method) const {
        const std::vector<HostCall> requests = CallsOf(method);
        return requests.empty() ? std::string() : std::get<std::string>(requests.back().args.at(0));
    }
    void StartAd(const std::string& method, int index = -1) const { Reply(AdReplyId(method, index, 1), "{}"); }
    void FinishAd(const std::string& method, std::optional<bool> status, int index = -1) const {
        Reply(AdReplyId(method, index, 2), status ? std::string(R"({"Status":)") + (*status ? "true}" : "false}") : "{}");
    }

    // The recorded calls of one method.
    std::vector<HostCall> CallsOf(const std::string& method) const {
        std::vector<HostCall> matching;
        for (const HostCall& call : calls)
            if (call.method == method) matching.push_back(call);
        return matching;
    }

    std::set<int> unresolved;
    std::map<std::string, engine::platform::HostResult> results;
    std::optional<std::string> initReply = std::string(R"({"Config":{},"LoginData":{}})");
    std::vector<HostCall> calls;
    std::shared_ptr<engine::platform::HostCallbacks> callbacks;

private:
    int AdReplyId(const std::string& method, int index, std::size_t arg) const {
        const std::vector<HostCall> requests = CallsOf(method);
        const auto at = index < 0 ? requests.size() - 1 : static_cast<std::size_t>(index);
        return std::get<std::int32_t>(requests.at(at).args.at(arg));
    }

    engine::platform::DesktopHost names_;
};

}  // namespace testing_support
