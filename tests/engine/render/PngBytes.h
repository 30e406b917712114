#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Edits of encoded PNG files for tests: chunks the encoder does not write, headers it would refuse.
namespace png_bytes {

inline std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    std::string body = type + data;
    auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(crc);
}

// The file with tEXt chunks added after its header chunk.
inline std::string WithText(const std::string& png, const std::vector<std::pair<std::string, std::string>>& texts) {
    constexpr std::size_t kAfterHeader = 8 + 12 + 13;
    std::string chunks;
    for (const auto& [keyword, text] : texts) chunks += Chunk("tEXt", keyword + std::string(1, '\0') + text);
    return png.substr(0, kAfterHeader) + chunks + png.substr(kAfterHeader);
}

// The file with another size in its header (and a header checksum that fits it).
inline std::string WithSize(const std::string& png, std::uint32_t width, std::uint32_t height) {
    std::string header = png.substr(16, 13);
    header.replace(0, 8, BigEndian(width) + BigEndian(height));
    return png.substr(0, 8) + Chunk("IHDR", header) + png.substr(8 + 12 + 13);
}

}  // namespace png_bytes
