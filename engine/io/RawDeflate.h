#pragma once

#include <string>
#include <string_view>

namespace engine::io {

// DEFLATE without a zlib or gzip wrapper (RFC 1951), as services that take compressed bodies read it.
class RawDeflate {
public:
    // The bytes compressed in one go. Throws std::runtime_error when the compressor fails.
    static std::string Compress(std::string_view bytes);
};

}  // namespace engine::io
