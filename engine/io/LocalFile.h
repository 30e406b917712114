#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::io {

// A local file that cannot be read, or is larger than the reader allows; the text names the file and
// the reason.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalFile {
public:
    // The whole file. Throws FileReadError when it cannot be read or holds more than maxBytes.
    static std::string Read(const std::filesystem::path& path,
                            std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
    // The whole file, or (with error set to the system's reason) nothing when it cannot be opened or
    // read. Stops with bytes.size() > maxBytes as soon as the file proves larger, error left clear.
    static std::string Read(const std::filesystem::path& path, std::uint64_t maxBytes, std::error_code& error);
};

}  // namespace engine::io
