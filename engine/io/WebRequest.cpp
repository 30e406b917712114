/*
 * Settles a request either from a local file, before Send returns, or through the process-wide
 * transport, which may finish it later. The first Succeed or Fail wins and later ones are dropped,
 * so a time-out, a cancel and a late reply can follow one another. Wait drives the transport
 * itself instead of sleeping.
 */
#include "engine/io/WebRequest.h"

#include <chrono>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/io/LocalFile.h"
#include "engine/io/Utf8Text.h"
#include "engine/io/WebForm.h"

namespace engine::io {

namespace {

constexpr std::string_view kFileScheme = "file://";

// A function-local static is built on first use, so static initialisers elsewhere can already set
// it.
std::shared_ptr<WebTransport>& Transport() {
    static std::shared_ptr<WebTransport> transport;
    return transport;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(std::move(options));
    if (request->Url().starts_with(kFileScheme)) {
        if (request->Options().secureOnly) request->Fail("Not reading \"" + request->Url() + "\": only https is allowed");
        else request->StartFile();
    } else if (const std::shared_ptr<WebTransport> transport = Transport()) {
        transport->Start(request);
    } else {
        request->Fail("No network client is available for \"" + request->Url() + "\"");
    }
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Send({.url = std::move(url)}); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    WebRequestOptions options{.url = std::move(url)};
    form.ApplyTo(options);
    return Send(std::move(options));
}

void WebRequest::SetTransport(std::shared_ptr<WebTransport> transport) { Transport() = std::move(transport); }

void WebRequest::StartFile() {
    const std::string path = Url().substr(kFileScheme.size());
    try {
        Succeed(LocalFile::Read(path));
    } catch (const FileReadError& e) {
        Fail(e.what());
    }
}

std::string WebRequest::Text() const { return Utf8Text::FromBytes(bytes_); }

void WebRequest::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    // With zero or fewer seconds the deadline is now, so a running request times out without a
    // single Pump.
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    while (!done_) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        // The copy keeps the transport alive through Pump even if SetTransport replaces it
        // meanwhile.
        const std::shared_ptr<WebTransport> transport = Transport();
        if (left <= 0 || !transport) break;
        transport->Pump(left);
    }
    // No effect on a finished request. Without a transport a running one fails here at once,
    // before its seconds are up.
    TimeOut(seconds);
}

void WebRequest::TimeOut(double seconds) {
    Fail("Timed out after " + Culture::Invariant().FormatFloat(seconds, 15) + " seconds: \"" + Url() + "\"");
}

void WebRequest::Cancel() { Fail("The request was cancelled"); }

void WebRequest::SetProgress(float progress) {
    if (!done_) progress_ = progress;
}

void WebRequest::Succeed(std::string bytes) {
    if (done_) return;
    bytes_ = std::move(bytes);
    progress_ = 1;
    done_ = true;
}

void WebRequest::Fail(std::string error) {
    if (done_) return;
    // Failed() looks only at the error text, so an empty one would pass for success.
    error_ = error.empty() ? "The request failed" : std::move(error);
    done_ = true;
}

}  // namespace engine::io
