/*
 * Runs all web requests on one libcurl multi handle. Start wraps a request in a transfer and adds
 * it to the handle, but data moves only in Pump, which drops requests already done, waits if
 * asked, lets libcurl work and completes what has finished. The vector owns the transfers, and
 * each has to leave the multi handle before it is destroyed, so both steps sit together in Remove.
 * Install makes this the transport of WebRequest and pumps it from the frame's Poll phase.
 */
#include "engine/io/HttpTransport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine::io {

const Setting<std::string> kHttpCaFileSetting{"httpCaFile", ""};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // If this throws, the flag stays unset and the next transport tries the start again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl");
        // Without it a slow name server would stall the frame.
        if (!(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS))
            Log::Warning("libcurl resolves host names on the calling thread: a slow name server stalls the game");
    });
}

void Uninstall() { WebRequest::SetTransport(nullptr); }

int PollMilliseconds(double seconds) {
    // Rounds up so that a short wait does not become none: 0.0004 s gives 1 ms, not 0. Very long
    // waits are capped at INT_MAX, as converting a larger double to int is undefined.
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

}  // namespace

HttpTransport::HttpTransport(std::string caFile) : caFile_(std::move(caFile)) {
    InitCurlOnce();
    multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
}

HttpTransport::~HttpTransport() {
    while (!transfers_.empty()) {
        transfers_.back()->Request()->Fail("The network client was shut down: \"" + transfers_.back()->Request()->Url() + "\"");
        Remove(transfers_.size() - 1);
    }
}

void HttpTransport::Install(Engine& engine) {
    auto transport = std::make_shared<HttpTransport>(engine.GetSettings().Get(kHttpCaFileSetting));
    WebRequest::SetTransport(transport);
    // The hook holds only a weak pointer, so it does not keep the transport alive once it is
    // uninstalled; from then on it does nothing.
    std::weak_ptr<HttpTransport> weak = transport;
    engine.AddFrameHook(FramePhase::Poll, [weak] {
        if (const std::shared_ptr<HttpTransport> running = weak.lock()) running->Pump(0);
    });
    StaticReset::Register(&Uninstall);
}

void HttpTransport::Start(const std::shared_ptr<WebRequest>& request) {
    // A standard exception from the setup becomes a failed request, so the caller learns of it
    // through the request like any network error.
    try {
        auto transfer = std::make_unique<HttpTransfer>(request, caFile_);
        if (curl_multi_add_handle(multi_.get(), transfer->Easy()) != CURLM_OK)
            throw std::runtime_error("Cannot start a transfer: \"" + request->Url() + "\"");
        transfers_.push_back(std::move(transfer));
    } catch (const std::exception& e) {
        request->Fail(e.what());
    }
}

void HttpTransport::Pump(double maxSeconds) {
    // Done before the wait, so that no time is spent waiting on requests nobody needs any more.
    DropAbandoned();
    if (maxSeconds > 0) curl_multi_poll(multi_.get(), nullptr, 0, PollMilliseconds(maxSeconds), nullptr);
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    FinishCompleted();
}

void HttpTransport::DropAbandoned() {
    // Goes from the back because Remove shifts the later elements down: those have been looked at
    // already, and the indices still to come stay valid.
    for (std::size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->Request()->IsDone()) Remove(i);
}

void HttpTransport::FinishCompleted() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [&](const auto& transfer) { return transfer->Easy() == message->easy_handle; });
        if (found == transfers_.end()) continue;
        // The message lives in the multi handle only until the handle is removed.
        const CURLcode result = message->data.result;
        (*found)->Complete(result);
        Remove(static_cast<std::size_t>(found - transfers_.begin()));
    }
}

void HttpTransport::Remove(std::size_t index) {
    // libcurl requires an easy handle to be taken out of its multi handle before it is cleaned up,
    // which the erase does.
    curl_multi_remove_handle(multi_.get(), transfers_[index]->Easy());
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine::io
