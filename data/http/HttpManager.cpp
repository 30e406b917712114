/*
 * Keeps started requests in one queue and polls them each frame. Get, Post and Send all end in
 * Queue, which finds or makes the instance and lets Enqueue stamp the time. OnUpdate then takes
 * out each finished or expired request and hands it to Deliver, while the others just report
 * progress. Exceptions derived from std::exception are logged at each callback, so one failing
 * handler does not keep the rest of the queue from being served.
 */
#include "data/http/HttpManager.h"

#include <exception>
#include <utility>

#include "data/KeptService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ZOdirid::Http {

engine::Handle<HttpManager> HttpManager::ins_;

HttpManager& HttpManager::Ins() { return KeptService(ins_, "HttpManager(Auto)"); }

void HttpManager::OnCreate() { ins_ = this; }

void HttpManager::OnDestroyed() {
    // Destroying an instance that is not the one in the slot must leave the slot alone.
    if (ins_.Get() == this) ins_.Reset();
}

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Queue(engine::io::WebRequest::Get(std::move(url)), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Post(std::string url, const engine::io::WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                       float timeOut) {
    Queue(engine::io::WebRequest::Post(std::move(url), form), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(std::string url, const engine::io::WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Send(engine::io::WebRequestOptions options, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Queue(engine::io::WebRequest::Send(std::move(options)), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Queue(RequestPtr www, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Ins().Enqueue(std::move(www), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Enqueue(RequestPtr www, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    // The time-out counts from this moment in unscaled time, so slowing or pausing game time does
    // not stretch it.
    reqests_.push_back(HttpRequest{std::move(www), std::move(onResponse), std::move(onProgress),
                                   static_cast<float>(engine::Time::UnscaledTimeSinceStart()), timeOut});
}

HttpRequest HttpManager::Take(std::size_t index) {
    // Moved out before the erase, which shifts the later requests down by one.
    HttpRequest request = std::move(reqests_[index]);
    reqests_.erase(reqests_.begin() + static_cast<std::ptrdiff_t>(index));
    return request;
}

void HttpManager::OnUpdate() {
    // Read once, so the whole pass measures against the same moment.
    const auto now = static_cast<float>(engine::Time::UnscaledTimeSinceStart());
    // The length is read at every step: callbacks may queue requests, which this pass then sees too.
    for (std::size_t i = 0; i < reqests_.size();) {
        // Completion is tested before the time-out: a request that finishes in the frame of its
        // deadline still delivers its result. Otherwise one added at 100 with a time-out of 20
        // expires at the first update where the time has reached 120.
        if (reqests_[i].www->IsDone()) {
            // The index stays put after a Take. With A, B, C queued and B done at 1, C slides to 1
            // and is looked at next. Taking it out before the callback also means it cannot be
            // delivered twice.
            const HttpRequest done = Take(i);
            const std::string& error = done.www->Error();
            Deliver(done, error.empty() ? std::nullopt : std::optional<std::string>(error));
        } else if (reqests_[i].TimeOut > 0 && now - reqests_[i].AddTime >= reqests_[i].TimeOut) {
            const HttpRequest expired = Take(i);
            // Nothing it yields later is wanted: free its connection now.
            expired.www->Cancel();
            Deliver(expired, std::string(TIMEOUT_ERROR));
        } else {
            ReportProgress(reqests_[i++]);
        }
    }
}

void HttpManager::Deliver(const HttpRequest& request, const std::optional<std::string>& error) {
    try {
        request.CallOnDone(error);
    } catch (const std::exception& e) {
        engine::Log::Error("The completion callback of \"" + request.www->Url() + "\" failed: " + e.what());
    }
    // Progress is reported one last time after completion, even when the completion callback threw
    // or the request timed out.
    ReportProgress(request);
}

// A failure here leaves the request queued, so a progress handler that keeps throwing is logged
// every frame until the request ends.
void HttpManager::ReportProgress(const HttpRequest& request) {
    try {
        request.CallOnProgress();
    } catch (const std::exception& e) {
        engine::Log::Error("The progress callback of \"" + request.www->Url() + "\" failed: " + e.what());
    }
}

}  // namespace ZOdirid::Http
