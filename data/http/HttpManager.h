#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "data/http/HttpRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/io/WebForm.h"
#include "engine/io/WebRequestOptions.h"

namespace ZOdirid::Http {

// The game's queue of HTTP requests. Each request starts at once; once a frame the manager delivers
// the finished ones to their callbacks in queue order, gives up on those past their time-out and
// reports progress; every callback runs on the main thread, never during the call that queued it.
// Callbacks may queue new requests.
class HttpManager final : public engine::Component {
public:
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20;

    // The instance; the first use makes it on a new object "HttpManager(Auto)" kept across loads.
    static HttpManager& Ins();

    // A time-out of 0 or less never expires.
    static void Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    static void Post(std::string url, const engine::io::WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                     float timeOut);
    static void SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress = {});
    static void SimplePost(std::string url, const engine::io::WebForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});
    // Queues any request the engine's client can make (limits, file downloads, secure-only).
    static void Send(engine::io::WebRequestOptions options, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    // Queues a request made elsewhere, such as one that failed before it could start: its callbacks
    // run at an update like every other's.
    static void Queue(RequestPtr www, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);

    std::size_t PendingCount() const { return reqests_.size(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Enqueue(RequestPtr www, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    // Takes the request at the index out of the queue.
    HttpRequest Take(std::size_t index);
    static void Deliver(const HttpRequest& request, const std::optional<std::string>& error);
    static void ReportProgress(const HttpRequest& request);

    static engine::Handle<HttpManager> ins_;

    // A deque: callbacks may queue requests while the pass holds a reference to one.
    std::deque<HttpRequest> reqests_;
};

}  // namespace ZOdirid::Http
