/*
 * Splits a ws or wss address with libcurl's URL parser and refuses one a connection cannot use.
 * Parse hands the whole text to libcurl, then reads it back piece by piece through Part. Part
 * returns nullopt both for an absent piece and for a failed read, so refusing a user name or
 * fragment is just a test for presence.
 */
#include "engine/io/WebSocketUrl.h"

#include <curl/curl.h>

#include <memory>

namespace engine::io {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view text) {
    UrlHandle url(curl_url());
    // libcurl copies the text, which must end in a zero byte.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const std::optional<std::string> scheme = Part(url.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = Part(url.get(), CURLUPART_HOST);
    if (!scheme || (*scheme != "ws" && *scheme != "wss") || !host || host->empty()) return std::nullopt;
    if (Part(url.get(), CURLUPART_USER) || Part(url.get(), CURLUPART_PASSWORD) || Part(url.get(), CURLUPART_FRAGMENT))
        return std::nullopt;

    WebSocketUrl result;
    result.secure = *scheme == "wss";
    result.hostHeader = *host;
    if (host->size() > 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
    result.host = *host;
    const std::optional<std::string> port = Part(url.get(), CURLUPART_PORT);
    // Without flags libcurl reports only a port written in the address, so the default fills port
    // but never reaches hostHeader.
    result.port = port.value_or(result.secure ? "443" : "80");
    if (port) result.hostHeader += ":" + *port;
    result.target = Part(url.get(), CURLUPART_PATH).value_or("/");
    if (result.target.empty()) result.target = "/";
    if (const std::optional<std::string> query = Part(url.get(), CURLUPART_QUERY)) result.target += "?" + *query;
    return result;
}

}  // namespace engine::io
