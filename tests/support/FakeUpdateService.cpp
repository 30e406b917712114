/*
 * Answers update checks and patch downloads from what the test has set, and records both for it to
 * read back. The constructor registers the handlers, which run on the server's threads and reach
 * State by reference, while the public methods touch the same fields from the test's thread. One
 * mutex covers both sides.
 */
#include "support/FakeUpdateService.h"

#include <map>
#include <mutex>

#include "support/LoopbackServer.h"

namespace testing_support {

struct FakeUpdateService::State {
    // What the handlers share with the test; it outlives the server, which is destroyed first.
    mutable std::mutex mutex;
    Reply reply;
    std::map<std::string, std::string> files;
    std::vector<std::string> checks;
    std::vector<std::string> downloads;
    LoopbackServer server;
};

FakeUpdateService::FakeUpdateService() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Server().Post("/api/update/check", [&state](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state.mutex);
        const std::string parameters = req.get_param_value("P");
        state.checks.push_back(parameters);
        // The reply function runs with the mutex held, so it must not call this service's setters
        // or getters. With none set, a check gets an empty JSON object.
        res.set_content(state.reply ? state.reply(parameters) : "{}", "application/json");
    });
    state.server.Server().Get("/PatchDownload/.*", [&state](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state.mutex);
        // Recorded before the lookup, so a download answered with 404 is listed too.
        state.downloads.push_back(req.target);
        auto found = state.files.find(req.target);
        if (found == state.files.end()) {
            res.status = 404;
        } else {
            res.set_content(found->second, "application/octet-stream");
        }
    });
    // The digits captured from the path become the status: /status/503 answers 503.
    auto status = [](const httplib::Request& req, httplib::Response& res) { res.status = std::stoi(req.matches[1]); };
    state.server.Server().Get(R"(/status/(\d+))", status);
    state.server.Server().Post(R"(/status/(\d+))", status);
}

FakeUpdateService::~FakeUpdateService() = default;

std::string FakeUpdateService::Url(std::string_view path) const { return state_->server.Url(path); }

void FakeUpdateService::SetReply(Reply reply) {
    std::lock_guard lock(state_->mutex);
    state_->reply = std::move(reply);
}

void FakeUpdateService::Serve(std::string target, std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->files[std::move(target)] = std::move(bytes);
}

std::vector<std::string> FakeUpdateService::Checks() const {
    std::lock_guard lock(state_->mutex);
    return state_->checks;
}

std::vector<std::string> FakeUpdateService::Downloads() const {
    std::lock_guard lock(state_->mutex);
    return state_->downloads;
}

}  // namespace testing_support
