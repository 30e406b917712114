#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/WebRequestOptions.h"

namespace engine::io {

class WebForm;
class WebTransport;

// A request of the platform's web client: a done flag, an error text (empty on success), the response
// bytes and text, and a progress value 0 ... 1. "file://" addresses read the local file at once (into
// memory, whatever the options asks; a secure-only request refuses them); other addresses go to the
// network transport, and fail with an error text while there is none.
class WebRequest {
public:
    // Starts the request the options describes.
    static std::shared_ptr<WebRequest> Send(WebRequestOptions options);
    // Starts a GET of the address.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // Starts a POST of the form's fields, form-encoded.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    // A running request; a transport finishes it with Succeed or Fail.
    explicit WebRequest(std::string url) : options_{.url = std::move(url)} {}
    explicit WebRequest(WebRequestOptions options) : options_(std::move(options)) {}

    const std::string& Url() const { return options_.url; }
    const WebRequestOptions& Options() const { return options_; }
    bool IsDone() const { return done_; }
    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Bytes() const { return bytes_; }
    // The response as UTF-8 text (byte-order mark skipped, invalid bytes as U+FFFD).
    std::string Text() const;
    float Progress() const { return progress_; }

    // Waits until the request is done, at most the given seconds; a request still running then fails
    // with a time-out error. The transport's work runs meanwhile; a finished request returns at once.
    void Wait(double seconds);

    // Fails a running request with the time-out error of a wait of that many seconds.
    void TimeOut(double seconds);
    // Gives up a running request: it fails with "The request was cancelled" and the transport drops
    // the transfer at its next pump.
    void Cancel();

    // The transport side. A finished request ignores later calls.
    void SetProgress(float progress);
    void Succeed(std::string bytes);
    void Fail(std::string error);

    // The transport of network addresses; null: none (such requests fail at once).
    static void SetTransport(std::shared_ptr<WebTransport> transport);

private:
    void StartFile();

    WebRequestOptions options_;
    bool done_ = false;
    std::string error_;
    std::string bytes_;
    float progress_ = 0;
};

// Carries requests of network addresses (the HTTP client).
class WebTransport {
public:
    virtual ~WebTransport() = default;
    // Takes a new request; it finishes it later through Succeed or Fail.
    virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;
    // Moves the running requests along, blocking at most the given seconds.
    virtual void Pump(double maxSeconds) = 0;
};

}  // namespace engine::io
