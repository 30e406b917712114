#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/io/HttpTransfer.h"
#include "engine/io/WebRequest.h"

namespace engine {
class Engine;
}

namespace engine::io {

// A file of trusted certificate authorities for https, in place of the system's; empty: the system's.
extern const Setting<std::string> kHttpCaFileSetting;

// The network side of WebRequest: http and https over libcurl's multi interface. Transfers move only
// when pumped, so every request changes state on the main thread: once per frame without blocking
// (the engine's Poll phase), and during WebRequest::Wait, which blocks up to its bound. Host names
// resolve on libcurl's resolver threads. Certificates and host names are always checked; a reply
// whose status is not 2xx fails its request.
class HttpTransport final : public WebTransport {
public:
    explicit HttpTransport(std::string caFile = {});
    // Fails the requests still running.
    ~HttpTransport() override;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Gives the engine an HTTP client: WebRequest sends through it and every frame pumps it, until the
    // engine is torn down.
    static void Install(Engine& engine);

    void Start(const std::shared_ptr<WebRequest>& request) override;
    // Drops the transfers of requests finished elsewhere (cancelled, timed out), waits for network
    // activity at most maxSeconds (0: not at all), moves every transfer along and finishes those done.
    void Pump(double maxSeconds) override;
    std::size_t RunningCount() const { return transfers_.size(); }

private:
    struct MultiCleanup {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    void Remove(std::size_t index);
    void DropAbandoned();
    void FinishCompleted();

    std::string caFile_;
    std::unique_ptr<CURLM, MultiCleanup> multi_;
    std::vector<std::unique_ptr<HttpTransfer>> transfers_;
};

}  // namespace engine::io
