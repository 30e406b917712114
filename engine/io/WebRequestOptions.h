#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine::io {

enum class HttpMethod { Get, Post };

// What a web request asks for. Only the address is required: the rest defaults to a plain GET whose
// reply is kept in memory.
struct WebRequestOptions {
    std::string url{};
    HttpMethod method = HttpMethod::Get;
    // The body of a POST, sent as it stands; its type goes into headers ("Content-Type: ...").
    std::string body{};
    // Extra request headers, "Name: value" each.
    std::vector<std::string> headers{};
    // Non-empty: the reply goes to this file (created or truncated, flushed to disk before the request
    // succeeds, removed when it fails) instead of into memory.
    std::filesystem::path file{};
    // A reply larger than this fails the request; 0: no limit.
    std::uint64_t maxBytes = 0;
    // The whole transfer must end within this many seconds; 0 or less: no limit.
    double timeoutSeconds = 0;
    // Only https, for the address and for every redirect; never a local file.
    bool secureOnly = false;
};

}  // namespace engine::io
