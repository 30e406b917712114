#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The update service on a loopback server: it answers checks ("/api/update/check") with a reply of
// the test's making, serves patch files by address, answers "/status/<code>" with that status, and
// records what it was asked. Its header stays free of the HTTP library, whose OpenSSL types clash
// with the game's namespace UI.
class FakeUpdateService {
public:
    // Makes the reply text from the check's "P" field.
    using Reply = std::function<std::string(const std::string& parameters)>;

    FakeUpdateService();
    ~FakeUpdateService();
    FakeUpdateService(const FakeUpdateService&) = delete;
    FakeUpdateService& operator=(const FakeUpdateService&) = delete;

    std::string Url(std::string_view path) const;
    std::string CheckUrl() const { return Url("/api/update/check"); }
    // The download address format of the patches it serves.
    std::string BaseUrl() const { return Url("/PatchDownload/{0}-{1}"); }

    void SetReply(Reply reply);
    // Serves the bytes at the address path ("/PatchDownload/ui-7"), as it stands in the request.
    void Serve(std::string target, std::string bytes);
    // The "P" field of every check, and the path of every download, in order.
    std::vector<std::string> Checks() const;
    std::vector<std::string> Downloads() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
