#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// A well-formed absolute "ws://" or "wss://" address (scheme in any letter case), split into what
// a connection needs. User names, passwords and fragments are refused.
struct WebSocketUrl {
    bool secure = false;
    // As written, without the brackets of an IPv6 address.
    std::string host;
    std::string port;
    // The path and query sent in the opening handshake; at least "/".
    std::string target;
    // The Host header: the host, with its port when the address names one.
    std::string hostHeader;

    // Empty when the text is no such address.
    static std::optional<WebSocketUrl> Parse(std::string_view text);
};

}  // namespace engine::io
