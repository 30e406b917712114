#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine::io {

class WebRequest;

// One request of the HTTP transport on its libcurl easy handle: it carries the request's options into the
// handle, collects the reply (in memory or in the options's file) and finishes the request. A transfer
// that ends without success removes the file it wrote.
class HttpTransfer {
public:
    // Throws std::runtime_error when the handle or the target file cannot be made.
    HttpTransfer(std::shared_ptr<WebRequest> request, const std::string& caFile);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Easy() const { return easy_.get(); }
    const std::shared_ptr<WebRequest>& Request() const { return request_; }
    // Finishes the request from libcurl's result; a request already finished elsewhere stays as it is.
    void Complete(CURLcode result);

private:
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t);

    void Configure(const std::string& caFile);
    void OpenFile();
    bool Keep(const char* data, std::size_t size);
    std::string Failure(CURLcode result) const;
    std::string TooLarge() const;
    std::string Quoted(const std::string& reason) const;
    // 0, or the errno of a failed flush or close.
    int CloseFile();

    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct ListCleanup {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    std::shared_ptr<WebRequest> request_;
    std::unique_ptr<CURL, EasyCleanup> easy_;
    std::unique_ptr<curl_slist, ListCleanup> headers_;
    int fd_ = -1;
    bool ownsFile_ = false;  // the target file is ours to remove until the request succeeds
    bool succeeded_ = false;
    std::uint64_t received_ = 0;
    std::string bytes_;
    std::string writeFailure_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine::io
