#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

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
};

}  // namespace engine::io
