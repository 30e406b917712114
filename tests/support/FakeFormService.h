#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// A form service of the maker's on a loopback server: it answers form posts with the reply the test
// scripted for their path (404 for a path without one), optionally after holding it, and records every
// form with its fields decoded in the order they were sent. It also serves files by GET and counts
// their requests. The header stays free of the HTTP library.
class FakeFormService {
public:
    struct Form {
        std::string path;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> fields;
        // The value of the first field of that name, "" when there is none.
        std::string Field(std::string_view name) const;
    };

    FakeFormService();
    ~FakeFormService();
    FakeFormService(const FakeFormService&) = delete;
    FakeFormService& operator=(const FakeFormService&) = delete;

    // "http://127.0.0.1:<port>", the base the client joins the paths to.
    std::string BaseUrl() const;
    void SetReply(std::string path, std::string text);
    // Replies to the path wait this long (less when the service shuts down).
    void Hold(std::string path, std::chrono::milliseconds time);
    std::vector<Form> Forms() const;
    // GETs of the path answer these bytes; the address of the file.
    std::string ServeFile(std::string path, std::string bytes);
    // How many GETs of the path arrived.
    int FileRequests(const std::string& path) const;
    // A loopback base where nothing listens.
    static std::string UnreachableUrl();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
