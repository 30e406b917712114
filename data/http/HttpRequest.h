#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/WebRequest.h"

namespace ZOdirid::Http {

using RequestPtr = std::shared_ptr<engine::io::WebRequest>;

// Completion of a queued request: error is empty on success, else the transport's error text or
// "TimeOut". The request is passed in every case; its bytes and text mean something only on success.
using OnHttpResponse = std::function<void(const std::optional<std::string>& error, const RequestPtr& www)>;
// Download progress of a queued request, 0 ... 1.
using OnProgress = std::function<void(float progress)>;

// One request waiting in the HTTP queue.
struct HttpRequest {
    RequestPtr www;
    OnHttpResponse onDone;
    OnProgress onProgress;
    float AddTime = 0;  // real seconds since start-up when it was queued
    float TimeOut = 0;  // seconds; 0 or less: never

    void CallOnDone(const std::optional<std::string>& error) const {
        if (onDone) onDone(error, www);
    }
    void CallOnProgress() const {
        if (onProgress) onProgress(www->Progress());
    }
};

}  // namespace ZOdirid::Http
