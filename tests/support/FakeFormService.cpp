/*
 * Runs a loopback HTTP server that answers posted forms with scripted replies and GET requests
 * with stored bytes, and keeps a record of both. The handlers run on the server's threads while
 * the test scripts and inspects them, so the two sides meet in State under its mutex. A path with
 * no reply or file gets a 404.
 */
#include "support/FakeFormService.h"

#include <map>
#include <mutex>

#include "support/LoopbackServer.h"

namespace testing_support {

namespace {

// Undoes form encoding: "a%2Bb+c" becomes "a+b c". A percent sign with fewer than two characters
// after it is copied as it stands.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits before decoding, so an encoded & or = stays inside its value. The body "a=1&b&a=2" gives
// a with 1, b with an empty value and a with 2, in that order.
std::vector<std::pair<std::string, std::string>> Fields(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, equals)),
                            equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1)));
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    }
    return fields;
}

}  // namespace

// Returns the first match when a name is repeated. A missing field and an empty one both give an
// empty text.
std::string FakeFormService::Form::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return "";
}

struct FakeFormService::State {
    // What the handlers share with the test; it outlives the server, which is destroyed first.
    mutable std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::chrono::milliseconds> holds;
    std::vector<Form> forms;
    std::map<std::string, std::string> files;
    std::map<std::string, int> fileRequests;
    LoopbackServer server;
};

FakeFormService::FakeFormService() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Server().Post(".*", [&state](const httplib::Request& req, httplib::Response& res) {
        std::chrono::milliseconds hold{0};
        {
            std::lock_guard lock(state.mutex);
            // Recorded before the hold, so a test can see the form while its reply is still
            // pending.
            state.forms.push_back({req.path, req.get_header_value("Content-Type"), Fields(req.body)});
            if (auto found = state.holds.find(req.path); found != state.holds.end()) hold = found->second;
        }
        // Waits without the lock, so the test and other requests can use the state meanwhile.
        if (hold.count() > 0) state.server.Hold(hold);
        std::lock_guard lock(state.mutex);
        // Looked up after the hold, so a reply set during the wait is the one sent.
        auto reply = state.replies.find(req.path);
        if (reply == state.replies.end()) {
            res.status = 404;
        } else {
            res.set_content(reply->second, "application/json");
        }
    });
    state.server.Server().Get(".*", [&state](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state.mutex);
        // Counted before the lookup, so requests that end in a 404 are included.
        ++state.fileRequests[req.path];
        auto file = state.files.find(req.path);
        if (file == state.files.end()) {
            res.status = 404;
        } else {
            res.set_content(file->second, "application/octet-stream");
        }
    });
}

FakeFormService::~FakeFormService() = default;

std::string FakeFormService::BaseUrl() const { return state_->server.Url(""); }

void FakeFormService::SetReply(std::string path, std::string text) {
    std::lock_guard lock(state_->mutex);
    state_->replies[std::move(path)] = std::move(text);
}

void FakeFormService::Hold(std::string path, std::chrono::milliseconds time) {
    std::lock_guard lock(state_->mutex);
    state_->holds[std::move(path)] = time;
}

std::string FakeFormService::UnreachableUrl() { return LoopbackServer::RefusingUrl(); }

std::string FakeFormService::ServeFile(std::string path, std::string bytes) {
    // The URL is built first because path is moved from below.
    std::string url = state_->server.Url(path);
    std::lock_guard lock(state_->mutex);
    state_->files[std::move(path)] = std::move(bytes);
    return url;
}

int FakeFormService::FileRequests(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->fileRequests.find(path);
    return found == state_->fileRequests.end() ? 0 : found->second;
}

std::vector<FakeFormService::Form> FakeFormService::Forms() const {
    std::lock_guard lock(state_->mutex);
    // The copy is made while the lock is held, so later requests don't change what the caller got.
    return state_->forms;
}

}  // namespace testing_support
