#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The platform service on 127.0.0.1 (a free port, its own thread): it inflates each body as raw
// DEFLATE, records what it was sent and plays the reply the test scripts. Its header stays free of
// the networking library, whose OpenSSL types clash with the game's namespace UI.
class FakePlatformService {
public:
    struct Received {
        std::string target;           // "/api/report/upload"
        std::string contentType;
        std::string contentEncoding;
        bool knownLength = false;     // sent with a Content-Length, not chunked
        bool inflated = false;        // the body was raw DEFLATE (a zlib or gzip wrapper fails)
        std::string body;             // the inflated JSON text
    };
    struct Reply {
        std::string body = "{}";
        int status = 200;
        std::chrono::milliseconds delay{0};
        bool drop = false;            // cut the connection after recording, within the answer
    };
    using Script = std::function<Reply(const Received&)>;

    FakePlatformService();
    ~FakePlatformService();
    FakePlatformService(const FakePlatformService&) = delete;
    FakePlatformService& operator=(const FakePlatformService&) = delete;

    // "http://127.0.0.1:<port>", no trailing slash.
    std::string BaseUrl() const;
    // Every reply from now on (the default answers "{}").
    void SetScript(Script script);
    void ReplyAlways(Reply reply);
    std::vector<Received> Requests() const;
    // Requests whose target is the given path.
    std::vector<Received> RequestsTo(const std::string& target) const;

    // The server's insides, defined beside it.
    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
