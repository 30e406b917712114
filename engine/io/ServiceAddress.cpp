/*
 * Decides which addresses a service may use and limits its requests to match. An address passes as
 * https, or as plain http to the loopback host when the setting permits it; Restrict applies the
 * same loopback test to the options.
 */
#include "engine/io/ServiceAddress.h"

#include <algorithm>

namespace engine::io {

const Setting<bool> kAllowLoopbackHttpSetting{"allowLoopbackHttp", false};

namespace {

const Setting<std::int32_t> kReplyMaxBytesSetting{"serviceReplyMaxBytes", 1 << 20, 1, 1 << 30};

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// "http://127.0.0.1", an optional port, then the end or a path: nothing else may follow the host.
bool IsLoopbackHttp(std::string_view url) {
    constexpr std::string_view kHost = "http://127.0.0.1";
    if (!kAllowLoopbackHttpSetting.Get() || !StartsWithNoCase(url, kHost)) return false;
    // After the host, ":8080/a" leaves "/a" and passes, while ":80@b" leaves "@b" and is refused.
    std::string_view rest = url.substr(kHost.size());
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') rest.remove_prefix(1);
    }
    return rest.empty() || rest.front() == '/';
}

}  // namespace

bool ServiceAddress::IsAllowed(std::string_view url) { return StartsWithNoCase(url, "https://") || IsLoopbackHttp(url); }

bool ServiceAddress::IsSecureOnly(std::string_view url) { return !IsLoopbackHttp(url); }

std::uint64_t ServiceAddress::ReplyMaxBytes() {
    // Stays at 1 or more, because a limit of 0 would mean no limit to the transfer.
    return static_cast<std::uint64_t>(std::max(kReplyMaxBytesSetting.Get(), 1));
}

// The url must be set before this call, as secureOnly is worked out from it.
void ServiceAddress::Restrict(WebRequestOptions& options) {
    options.maxBytes = ReplyMaxBytes();
    options.secureOnly = IsSecureOnly(options.url);
}

}  // namespace engine::io
