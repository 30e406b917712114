/*
 * Carries one web request through a libcurl easy handle, from its options to its success or
 * failure. The constructor sets up the handle and opens the target file, if one is named. While
 * the transfer is driven, libcurl calls back into OnWrite, which stores bytes through Keep, and
 * OnProgress, which reports progress or aborts. Complete then turns libcurl's result into Succeed
 * or Fail. The handle keeps raw pointers to this object and its error buffer, so the object must
 * stay at one address while the handle is in use.
 */
#include "engine/io/HttpTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/io/WebRequest.h"

namespace engine::io {

namespace {

constexpr long kMaxRedirects = 5;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<WebRequest> request, const std::string& caFile)
    : request_(std::move(request)), easy_(curl_easy_init()) {
    if (!easy_) throw std::runtime_error("Cannot start a transfer: \"" + request_->Url() + "\"");
    Configure(caFile);
    // Comes last because a constructor that throws never runs the destructor: no later step can
    // fail and leave an open descriptor or an empty file behind.
    if (!request_->Options().file.empty()) OpenFile();
}

HttpTransfer::~HttpTransfer() {
    CloseFile();
    // ownsFile_ is set only once the open has worked, so a target that could not be opened is not
    // removed.
    if (ownsFile_ && !succeeded_) ::unlink(request_->Options().file.c_str());
}

void HttpTransfer::Configure(const std::string& caFile) {
    CURL* easy = easy_.get();
    const WebRequestOptions& options = request_->Options();
    const char* protocols = options.secureOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps libcurl from using signals for its timeouts, which are unsafe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // The same list applies to redirects; without it a secure-only request could be sent on from
    // https to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // libcurl reports an error page as success unless told otherwise; such a reply is never data.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "fourkitchens");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Lets libcurl refuse a reply by its announced length before the body arrives. Keep counts the
    // bytes as well, for replies that announce none. Zero means no limit in both places.
    if (options.maxBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    // The added 0.5 rounds to the nearest millisecond: 0.0625 s gives 62.5 + 0.5 = 63 ms, where
    // the cast alone would give 62.
    if (options.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0 + 0.5));
    if (options.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes at once,
        // and without a size it would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.body.c_str());
    }
    for (const std::string& header : options.headers) {
        // A failed append returns null and leaves the existing list as it was, still owned by
        // headers_, so throwing here leaks nothing.
        curl_slist* appended = curl_slist_append(headers_.get(), header.c_str());
        if (!appended) throw std::runtime_error("Cannot set the request headers: \"" + options.url + "\"");
        // The first append makes the list; later ones extend it in place.
        if (!headers_) headers_.reset(appended);
    }
    // libcurl keeps the pointer and does not copy the list, which is why the list is a member and
    // not a local.
    if (headers_) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
}

void HttpTransfer::OpenFile() {
    const std::filesystem::path& file = request_->Options().file;
    // O_TRUNC empties an existing file right away, before any reply has come, so a failed request
    // loses the earlier contents too.
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::runtime_error("Cannot write \"" + file.string() + "\": " + ErrnoText(errno));
    ownsFile_ = true;
}

// Safe to call twice: the exchange leaves -1 behind, so the destructor's call after a completed
// transfer does nothing. The flush brings out write errors the system has held back, and its error
// takes precedence over that of the close.
int HttpTransfer::CloseFile() {
    if (fd_ < 0) return 0;
    const int fd = std::exchange(fd_, -1);
    const int flushError = ::fsync(fd) == 0 ? 0 : errno;
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    return flushError != 0 ? flushError : closeError;
}

// Returning fewer bytes than were offered makes libcurl stop the transfer with a write error;
// Failure then prefers the reason Keep has stored.
std::size_t HttpTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    return transfer->Keep(data, length) ? length : 0;
}

bool HttpTransfer::Keep(const char* data, std::size_t size) {
    const std::uint64_t maxBytes = request_->Options().maxBytes;
    // Tested before anything is stored, so no part of an oversized piece is kept. With a limit of
    // 1000 and 900 received, a piece of 100 passes and one of 200 is refused.
    if (maxBytes > 0 && received_ + size > maxBytes) {
        writeFailure_ = TooLarge();
        return false;
    }
    received_ += size;
    if (fd_ < 0) {
        bytes_.append(data, size);
        return true;
    }
    // write may take only part of the data, so the loop moves on by what was written until nothing
    // is left. A call interrupted by a signal is simply repeated.
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            writeFailure_ = "Cannot write \"" + request_->Options().file.string() + "\": " + ErrnoText(errno);
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

int HttpTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    // A request given up meanwhile stops its transfer.
    if (transfer->request_->IsDone()) return 1;
    // The total is 0 while the length is unknown, and then progress stays as it was. 50 of 200
    // bytes gives 0.25.
    if (downloadTotal > 0 && downloaded <= downloadTotal)
        transfer->request_->SetProgress(static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(downloadTotal)));
    return 0;
}

void HttpTransfer::Complete(CURLcode result) {
    if (request_->IsDone()) return;
    if (result != CURLE_OK) {
        request_->Fail(Failure(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // FAILONERROR only catches codes from 400 up. This also turns away the rest outside 2xx, such
    // as a 304 or a redirect without a target.
    if (status < 200 || status > 299) {
        request_->Fail(Quoted("HTTP error " + std::to_string(status)));
        return;
    }
    // The file is flushed and closed before success is announced, so an error that shows only now
    // still fails the request and lets the destructor remove the file.
    if (const int error = CloseFile(); error != 0) {
        request_->Fail("Cannot write \"" + request_->Options().file.string() + "\": " + ErrnoText(error));
        return;
    }
    succeeded_ = true;
    request_->Succeed(std::move(bytes_));
}

std::string HttpTransfer::Failure(CURLcode result) const {
    // Our own reason comes first, since libcurl knows a refused piece only as a general write
    // error.
    if (!writeFailure_.empty()) return writeFailure_;
    if (result == CURLE_FILESIZE_EXCEEDED) return TooLarge();
    if (result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return Quoted("HTTP error " + std::to_string(status));
    }
    // libcurl does not fill the buffer for every error; the general text for the code stands in
    // when it is empty.
    return Quoted(errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(result)));
}

std::string HttpTransfer::TooLarge() const {
    return Quoted("The reply is larger than " + std::to_string(request_->Options().maxBytes) + " bytes");
}

std::string HttpTransfer::Quoted(const std::string& reason) const { return reason + ": \"" + request_->Url() + "\""; }

}  // namespace engine::io
