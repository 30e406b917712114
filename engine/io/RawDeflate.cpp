#include "engine/io/RawDeflate.h"

#include <zlib.h>

#include <stdexcept>

namespace engine::io {

namespace {

// A negative window size selects raw DEFLATE: no header, no trailer.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;

}  // namespace

std::string RawDeflate::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Cannot start the DEFLATE compressor");
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    // deflateBound leaves room for the whole stream, so one call finishes it.
    if (result != Z_STREAM_END) throw std::runtime_error("The DEFLATE compressor failed");
    out.resize(written);
    return out;
}

}  // namespace engine::io
